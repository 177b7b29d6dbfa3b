// The scene's ambient light.
#pragma once

namespace TdOrv {

class COrvAmbient {
public:
  virtual ~COrvAmbient() {}
};

} // namespace TdOrv
