#include "CTextureImage.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace orvtool {
namespace {

// Pictures larger than this are not loaded (a hostile size must not make
// the renderer allocate without bound).
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct CJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<CJpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

} // namespace

bool CTextureImage::load(const std::string& path) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  unsigned char head[8] = {0};
  std::size_t got = std::fread(head, 1, sizeof head, file.get());
  file.reset();
  if (got == 8 && png_sig_cmp(head, 0, 8) == 0) return loadPng(path);
  if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return loadJpeg(path);
  return false;
}

bool CTextureImage::loadPng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (static_cast<long long>(image.width) * image.height > kMaxPixels || image.width == 0 || image.height == 0) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // bytes B, G, R, A: 0xAARRGGBB on a little-endian machine
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  mWidth = static_cast<int>(image.width);
  mHeight = static_cast<int>(image.height);
  mPixels.resize(static_cast<std::size_t>(mWidth) * mHeight);
  for (std::size_t i = 0; i < mPixels.size(); ++i) {
    const unsigned char* p = &bytes[i * 4];
    mPixels[i] = static_cast<unsigned>(p[3]) << 24 | static_cast<unsigned>(p[2]) << 16 |
                 static_cast<unsigned>(p[1]) << 8 | p[0];
  }
  return true;
}

bool CTextureImage::loadJpeg(const std::string& path) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  jpeg_decompress_struct info;
  CJpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFailed;
  error.manager.emit_message = jpegQuiet;
  // Everything with a destructor stands before the jump point.
  std::vector<unsigned> pixels;
  std::vector<unsigned char> row;
  int width = 0, height = 0;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels ||
      info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  pixels.resize(static_cast<std::size_t>(width) * height);
  row.resize(static_cast<std::size_t>(width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    const std::size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < width; ++x)
      pixels[y * width + x] = 0xFF000000u | static_cast<unsigned>(row[x * 3]) << 16 |
                              static_cast<unsigned>(row[x * 3 + 1]) << 8 | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  mWidth = width;
  mHeight = height;
  mPixels.swap(pixels);
  return true;
}

unsigned CTextureImage::sample(double u, double v) const {
  if (mPixels.empty() || !std::isfinite(u) || !std::isfinite(v)) return 0xFF808080u;
  double fu = u - std::floor(u), fv = v - std::floor(v);
  int x = std::min(mWidth - 1, static_cast<int>(fu * mWidth));
  int y = std::min(mHeight - 1, static_cast<int>((1.0 - fv) * mHeight));
  return mPixels[static_cast<std::size_t>(y) * mWidth + x];
}

} // namespace orvtool
