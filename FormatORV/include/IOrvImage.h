// A picture held by the document (textures, the preview image).
#pragma once

namespace TdOrv {

class IOrvImage {
public:
  virtual ~IOrvImage() {}
};

} // namespace TdOrv
