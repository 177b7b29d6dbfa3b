// PNG files read back with stb_image (the build without libpng).
#include "../PngRead.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <memory>

namespace OrvToolTest {

// Decodes a PNG file with stb_image into the same 0xAARRGGBB pixels, reading the header first for
// the channel count and then the picture.
PngPixels readPng(const std::string& path) {
  PngPixels result;
  int width = 0, height = 0, channels = 0;
  if (!stbi_info(path.c_str(), &width, &height, &channels)) {
    result.error = stbi_failure_reason();
    return result;
  }
  // Two channels are grey with alpha, four are RGBA.
  result.hasAlpha = channels == 2 || channels == 4;
  // The 4 asks for four bytes a pixel whatever the file holds, which the loop's step relies on.
  std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
  if (!bytes) {
    result.error = stbi_failure_reason();
    return result;
  }
  result.width = width;
  result.height = height;
  const stbi_uc* p = bytes.get();
  // The cast makes the product 64 bits wide, so a large picture can't overflow int.
  for (long long i = 0; i < static_cast<long long>(width) * height; ++i, p += 4)
    result.pixels.push_back(static_cast<unsigned int>(p[3]) << 24 | static_cast<unsigned int>(p[0]) << 16 |
                            static_cast<unsigned int>(p[1]) << 8 | p[2]);
  result.ok = true;
  return result;
}

} // namespace OrvToolTest
