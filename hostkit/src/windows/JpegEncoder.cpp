#include "JpegEncoder.h"

#include <new>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace HostKit {
namespace {

void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

} // namespace

bool encodeJpeg(const unsigned char* pixels, Int32 width, Int32 height, int quality, std::vector<unsigned char>& out) {
  try {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i) {
      rgb[i * 3 + 0] = pixels[i * 4 + 2];
      rgb[i * 3 + 1] = pixels[i * 4 + 1];
      rgb[i * 3 + 2] = pixels[i * 4 + 0];
    }
    out.clear();
    return stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), quality) != 0;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

} // namespace HostKit
