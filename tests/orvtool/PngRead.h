// Reads a PNG file back (with libpng, or stb_image where there is no libpng), as 0xAARRGGBB pixels.
#pragma once
#include <string>
#include <vector>

namespace OrvToolTest {

struct PngPixels {
  bool ok = false;
  std::string error;
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // the file itself carries an alpha channel
  std::vector<unsigned int> pixels;
};

PngPixels readPng(const std::string& path);

} // namespace OrvToolTest
