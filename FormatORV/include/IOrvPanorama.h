// A panorama: nodes and links.
#pragma once

namespace TdOrv {

class IOrvPanorama {
public:
  virtual ~IOrvPanorama() {}
};

} // namespace TdOrv
