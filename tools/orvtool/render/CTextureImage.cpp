/*
 * Loads a picture file into memory and answers colour lookups on it. Loading looks at the first
 * bytes to choose a decoder, which is then given the path rather than the open file. Lookups read
 * the stored pixel rows, or give opaque grey while there are none.
 */
#include "CTextureImage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "TextureDecode.h"

namespace orvtool {
namespace {

// Pictures larger than this are not loaded (a hostile size must not make
// the renderer allocate without bound).
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

} // namespace

bool CTextureImage::load(const std::string& path) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  unsigned char head[8] = {0};
  std::size_t got = std::fread(head, 1, sizeof head, file.get());
  file.reset();
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  bool loaded = false;
  if (got == 8 && std::memcmp(head, kPngSignature, 8) == 0)
    loaded = decodePngTexture(path, kMaxPixels, &width, &height, &pixels);
  else if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
    loaded = decodeJpegTexture(path, kMaxPixels, &width, &height, &pixels);
  // The members change only after a successful decode, so a failed load keeps the earlier picture.
  if (!loaded) return false;
  mWidth = width;
  mHeight = height;
  mPixels.swap(pixels);
  return true;
}

unsigned CTextureImage::sample(double u, double v) const {
  if (mPixels.empty() || !std::isfinite(u) || !std::isfinite(v)) return 0xFF808080u;
  double fu = u - std::floor(u), fv = v - std::floor(v);
  int x = std::min(mWidth - 1, static_cast<int>(fu * mWidth));
  // Row 0 is the top, so v is flipped. At v = 0 the product equals mHeight, and the clamp brings
  // it back to the bottom row.
  int y = std::min(mHeight - 1, static_cast<int>((1.0 - fv) * mHeight));
  return mPixels[static_cast<std::size_t>(y) * mWidth + x];
}

} // namespace orvtool
