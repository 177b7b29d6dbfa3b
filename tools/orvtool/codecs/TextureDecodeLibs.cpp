// Texture pictures read with libpng and libjpeg.
#include "render/TextureDecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace orvtool {
namespace {

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// `manager` has to stay the first member: jpegFailed gets only its address from libjpeg and casts
// it back to the whole struct to reach `jump`.
struct CJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default one ends the process, so this one
// leaves by a jump to the setjmp in decodeJpegTexture.
void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<CJpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

} // namespace

bool decodePngTexture(const std::string& path, long long maxPixels, int* width, int* height,
                      std::vector<unsigned>* pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The product is taken in 64 bits, so that two large sides cannot overflow, and is tested before
  // any pixel buffer is allocated.
  if (static_cast<long long>(image.width) * image.height > maxPixels || image.width == 0 || image.height == 0) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // bytes B, G, R, A: 0xAARRGGBB on a little-endian machine
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  pixels->resize(static_cast<std::size_t>(*width) * *height);
  for (std::size_t i = 0; i < pixels->size(); ++i) {
    const unsigned char* p = &bytes[i * 4];
    (*pixels)[i] = static_cast<unsigned>(p[3]) << 24 | static_cast<unsigned>(p[2]) << 16 |
                   static_cast<unsigned>(p[1]) << 8 | p[0];
  }
  return true;
}

bool decodeJpegTexture(const std::string& path, long long maxPixels, int* width, int* height,
                       std::vector<unsigned>* pixels) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  jpeg_decompress_struct info;
  CJpegError error;
  info.err = jpeg_std_error(&error.manager);
  // Set after jpeg_std_error, which fills the whole manager with its defaults.
  error.manager.error_exit = jpegFailed;
  error.manager.emit_message = jpegQuiet;
  // Everything with a destructor stands before the jump point.
  std::vector<unsigned> decoded;
  std::vector<unsigned char> row;
  int w = 0, h = 0;
  // A fatal libjpeg error below comes back here with a nonzero value. `w` and `h` may have changed
  // since setjmp, so this branch does not read them.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  // jpeg_read_header picks a default output space, so the choice stands after it and before
  // jpeg_start_decompress, which fixes the output size and components.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  w = static_cast<int>(info.output_width);
  h = static_cast<int>(info.output_height);
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > maxPixels || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  decoded.resize(static_cast<std::size_t>(w) * h);
  row.resize(static_cast<std::size_t>(w) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, which moves output_scanline on to the next row.
    const std::size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    // JPEG has no alpha, so each pixel is made opaque: the bytes 10, 20, 30 (hexadecimal) become
    // 0xFF102030.
    for (int x = 0; x < w; ++x)
      decoded[y * w + x] = 0xFF000000u | static_cast<unsigned>(row[x * 3]) << 16 |
                           static_cast<unsigned>(row[x * 3 + 1]) << 8 | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  *width = w;
  *height = h;
  // The caller's size and pixels are touched only now, so a failed read leaves them as they were.
  pixels->swap(decoded);
  return true;
}

} // namespace orvtool
