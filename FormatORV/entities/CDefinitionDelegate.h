// The class-specific part of an object definition, made by its class name.
#pragma once

namespace TdOrv {

class IOrv3DPlant;
class IOrvObjectLight;

class CDefinitionDelegate {
public:
  virtual ~CDefinitionDelegate() = default;
  // Stores the delegate's values into the definition's "Object.Data".
  virtual void storeData() = 0;
  // Takes the delegate's values from the definition's "Object.Data".
  virtual void loadData() = 0;
  virtual IOrv3DPlant* as3DPlant() { return nullptr; }
  virtual IOrvObjectLight* asObjectLight() { return nullptr; }
};

} // namespace TdOrv
