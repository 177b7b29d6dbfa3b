// Rendering options.
#pragma once

namespace TdOrv {

class COrvRenderingOpt {
public:
  virtual ~COrvRenderingOpt() {}
};

} // namespace TdOrv
