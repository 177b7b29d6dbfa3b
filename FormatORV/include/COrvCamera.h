// A camera.
#pragma once

namespace TdOrv {

class COrvCamera {
public:
  virtual ~COrvCamera() {}
};

} // namespace TdOrv
