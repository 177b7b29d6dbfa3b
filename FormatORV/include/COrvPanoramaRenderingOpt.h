// Rendering options of panoramas.
#pragma once

namespace TdOrv {

class COrvPanoramaRenderingOpt {
public:
  virtual ~COrvPanoramaRenderingOpt() {}
};

} // namespace TdOrv
