// A group of lights.
#pragma once

namespace TdOrv {

class IOrvLightsGroup {
public:
  virtual ~IOrvLightsGroup() {}
};

} // namespace TdOrv
