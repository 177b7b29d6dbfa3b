// A light.
#pragma once

namespace TdOrv {

class COrvLight {
public:
  virtual ~COrvLight() {}
};

} // namespace TdOrv
