// The scene's background.
#pragma once

namespace TdOrv {

class COrvBackground {
public:
  virtual ~COrvBackground() {}
};

} // namespace TdOrv
