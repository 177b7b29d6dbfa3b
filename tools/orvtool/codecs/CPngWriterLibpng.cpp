// PNG pictures written with libpng.
#include "PngEncode.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace orvtool {

// Expects positive sizes and width times height pixels; CPngWriter::write checks the sizes and the
// pointer before it calls.
bool encodePng(std::FILE* file, int width, int height, const unsigned int* pixels, std::string* error) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bool opaque = true;
  // Stops at the first pixel whose top byte is not 0xFF. That one pixel is enough to give the
  // whole picture an alpha channel.
  for (std::size_t i = 0; i < count && opaque; ++i) opaque = (pixels[i] >> 24) == 0xFF;
  const std::size_t channels = opaque ? 3 : 4;
  std::vector<png_byte> bytes;
  try {
    bytes.resize(count * channels);
  } catch (const std::bad_alloc&) {
    *error = "not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) + " image";
    return false;
  }
  png_byte* out = bytes.data();
  for (std::size_t i = 0; i < count; ++i) {
    // The pixel is 0xAARRGGBB: 0xFF102030 becomes the bytes 10 20 30, and FF follows only when
    // alpha is kept.
    const unsigned int pixel = pixels[i];
    *out++ = static_cast<png_byte>(pixel >> 16);
    *out++ = static_cast<png_byte>(pixel >> 8);
    *out++ = static_cast<png_byte>(pixel);
    if (!opaque) *out++ = static_cast<png_byte>(pixel >> 24);
  }

  png_image image;
  // libpng's simplified API needs the structure zeroed and its version set before the call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  // Rows are packed without padding: 100 opaque pixels make a stride of 300. The caller's limit of
  // width times 4 keeps this within 31 bits.
  const png_int_32 stride = static_cast<png_int_32>(static_cast<std::size_t>(width) * channels);
  // Cleared so that an older errno is not reported as the cause of this failure.
  errno = 0;
  if (!png_image_write_to_stdio(&image, file, 0, bytes.data(), stride, nullptr)) {
    // A failed write says why in the system's words, not libpng's.
    const int failure = errno;
    if (std::ferror(file) && failure != 0)
      *error = failure == EPIPE ? std::string("output closed") : std::string(std::strerror(failure));
    else
      *error = std::string("PNG error: ") + image.message;
    png_image_free(&image);
    return false;
  }
  png_image_free(&image);
  return true;
}

} // namespace orvtool
