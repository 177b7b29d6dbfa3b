// The class-specific part of an object instance, made by its class name.
#pragma once

namespace TdOrv {

class IOrvOrvObjectInstance;
class IOrv3DPlantRef;
class IOrvBBObjectInstance;
class IOrvObjectLightRef;

class CInstanceDelegate {
public:
  virtual ~CInstanceDelegate() = default;
  // Stores the delegate's values into the instance's "Instance.Data".
  virtual void storeData() = 0;
  // Takes the delegate's values from the instance's "Instance.Data".
  virtual void loadData() = 0;
  virtual IOrvOrvObjectInstance* asOrvObjectInstance() { return nullptr; }
  virtual IOrv3DPlantRef* as3DPlantRef() { return nullptr; }
  virtual IOrvBBObjectInstance* asBBObjectInstance() { return nullptr; }
  virtual IOrvObjectLightRef* asObjectLightRef() { return nullptr; }
};

} // namespace TdOrv
