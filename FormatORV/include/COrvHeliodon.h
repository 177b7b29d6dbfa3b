// A heliodon: sun position from place and time.
#pragma once

namespace TdOrv {

class COrvHeliodon {
public:
  virtual ~COrvHeliodon() {}
};

} // namespace TdOrv
