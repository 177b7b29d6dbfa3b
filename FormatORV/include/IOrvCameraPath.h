// A camera path of an animation.
#pragma once

namespace TdOrv {

class IOrvCameraPath {
public:
  virtual ~IOrvCameraPath() {}
};

} // namespace TdOrv
