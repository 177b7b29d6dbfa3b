// The billboard part of an object instance of class "Billboard".
// Its values beyond the owning instance travel in "Instance.Data".
#pragma once

namespace TdOrv {

class IOrvObjectInstance;

class IOrvBBObjectInstance {
public:
  // The instance this part belongs to.
  virtual IOrvObjectInstance* getObjectInstance() = 0;
  virtual const IOrvObjectInstance* getObjectInstance() const = 0;
  virtual ~IOrvBBObjectInstance() {}
};

} // namespace TdOrv
