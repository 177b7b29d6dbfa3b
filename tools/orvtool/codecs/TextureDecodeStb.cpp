// Texture pictures read with stb_image (the build without libpng and libjpeg).
#include "render/TextureDecode.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

#include <cstdio>
#include <memory>

namespace orvtool {
namespace {

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the file as RGBA; the size is checked before any pixel is decoded.
bool decode(const std::string& path, long long maxPixels, int* width, int* height, std::vector<unsigned>* pixels) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  int w = 0, h = 0, channels = 0;
  // stbi_info_from_file puts the file position back, so the load below starts again from the same
  // place.
  if (!stbi_info_from_file(file.get(), &w, &h, &channels)) return false;
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > maxPixels) return false;
  // The 4 asks for four bytes a pixel whatever the file holds; `channels` still receives the
  // file's own count.
  std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load_from_file(file.get(), &w, &h, &channels, 4),
                                                  stbi_image_free);
  // The load writes `w` and `h` anew, so they are tested again before they size the result.
  if (!bytes || w <= 0 || h <= 0 || static_cast<long long>(w) * h > maxPixels) return false;
  std::vector<unsigned> decoded(static_cast<std::size_t>(w) * h);
  const stbi_uc* p = bytes.get();
  for (unsigned& pixel : decoded) {
    // Red is the first byte here: 10, 20, 30, FF (hexadecimal) becomes 0xFF102030.
    pixel = static_cast<unsigned>(p[3]) << 24 | static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 |
            p[2];
    p += 4;
  }
  *width = w;
  *height = h;
  pixels->swap(decoded);
  return true;
}

} // namespace

// stb_image tells the format from the content, so both entry points share one reader and a JPEG
// handed to this one is read as well.
bool decodePngTexture(const std::string& path, long long maxPixels, int* width, int* height,
                      std::vector<unsigned>* pixels) {
  return decode(path, maxPixels, width, height, pixels);
}

bool decodeJpegTexture(const std::string& path, long long maxPixels, int* width, int* height,
                       std::vector<unsigned>* pixels) {
  return decode(path, maxPixels, width, height, pixels);
}

} // namespace orvtool
