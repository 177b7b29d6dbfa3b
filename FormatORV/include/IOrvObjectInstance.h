// An instance of an object in the scene.
#pragma once

namespace TdOrv {

class IOrvObjectInstance {
public:
  virtual ~IOrvObjectInstance() {}
};

} // namespace TdOrv
