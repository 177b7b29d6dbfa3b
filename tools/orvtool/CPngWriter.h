// Writes the 32-bit pixels of a document image as a PNG file with libpng.
// A pixel is 0xAARRGGBB (alpha in the most significant byte), rows from the
// top. The file is RGB when every pixel is opaque, RGBA otherwise.
#pragma once
#include <string>

namespace orvtool {

class CPngWriter {
public:
  // Writes `path` ("-": standard output) as a safe save (a regular file is
  // replaced only when complete; devices and pipes are written in place).
  // False with the reason in `error`.
  static bool write(const std::string& path, int width, int height, const unsigned int* pixels,
                    std::string* error);
};

} // namespace orvtool
