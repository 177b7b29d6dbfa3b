// A node of a panorama.
#pragma once

namespace TdOrv {

class IOrvPanoNode {
public:
  virtual ~IOrvPanoNode() {}
};

} // namespace TdOrv
