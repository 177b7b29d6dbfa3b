// An animation: camera paths.
#pragma once

namespace TdOrv {

class IOrvAnimation {
public:
  virtual ~IOrvAnimation() {}
};

} // namespace TdOrv
