// A texture picture read from a PNG or JPEG file, sampled with wrap-around.
#pragma once
#include <string>
#include <vector>

namespace orvtool {

class CTextureImage {
public:
  // Reads `path` (PNG or JPEG, told by its first bytes); false when it cannot.
  bool load(const std::string& path);
  // The colour 0xAARRGGBB at (u, v), v up; repeats outside [0, 1).
  unsigned sample(double u, double v) const;
  int width() const { return mWidth; }
  int height() const { return mHeight; }

private:
  int mWidth = 0, mHeight = 0;
  std::vector<unsigned> mPixels;
};

} // namespace orvtool
