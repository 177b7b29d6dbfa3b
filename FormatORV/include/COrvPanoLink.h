// A link between panorama nodes.
#pragma once

namespace TdOrv {

class COrvPanoLink {
public:
  virtual ~COrvPanoLink() {}
};

} // namespace TdOrv
