// PNG files read back with libpng.
#include "../PngRead.h"

#include <png.h>

#include <cstring>

namespace OrvToolTest {

// Decodes a PNG file with libpng's simplified interface into 0xAARRGGBB pixels, and sets ok only
// after the last pixel is stored.
PngPixels readPng(const std::string& path) {
  PngPixels result;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    result.error = image.message;
    return result;
  }
  // Has to come before the next line, which replaces the file's own format with RGBA and so would
  // set the flag for every picture.
  result.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    result.error = image.message;
    png_image_free(&image);
    return result;
  }
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  // The bytes come as R, G, B, A: FF 00 00 80 becomes 0x80FF0000.
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    result.pixels.push_back(static_cast<unsigned int>(bytes[i + 3]) << 24 | static_cast<unsigned int>(bytes[i]) << 16 |
                            static_cast<unsigned int>(bytes[i + 1]) << 8 | bytes[i + 2]);
  result.ok = true;
  return result;
}

} // namespace OrvToolTest
