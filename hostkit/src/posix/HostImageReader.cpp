/*
 * Decodes a PNG or JPEG file into one 32-bit colour per pixel, top row first. readHostImage picks
 * the decoder by the file's first bytes, not by its name. The PNG path reopens the file by name,
 * while the JPEG path goes on with the open handle. Both check the size from the header before the
 * pixel buffer is allocated, and a failed decode may leave image partly filled.
 */
#include "HostImageReader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace HostKit {
namespace {

// 67,108,864 pixels: 8192 by 8192 just passes, which at four bytes each is 256 MiB.
constexpr UInt64 kMaxPixels = UInt64(1) << 26;

bool readPng(const std::string& path, HostImage& image, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = std::string("cannot read PNG file ") + path + ": " + png.message;
    return false;
  }
  // One side is widened first: 65536 by 65536 would wrap to 0 in 32 bits and pass the limit.
  if (png.width == 0 || png.height == 0 || static_cast<UInt64>(png.width) * png.height > kMaxPixels) {
    png_image_free(&png);
    error = "PNG image too large or empty: " + path;
    return false;
  }
  // BGRA bytes read as a little-endian UInt32 give 0xAARRGGBB, the layout decodeJpeg packs by
  // hand.
  png.format = PNG_FORMAT_BGRA;
  image.width = static_cast<Int32>(png.width);
  image.height = static_cast<Int32>(png.height);
  image.pixels.assign(static_cast<size_t>(png.width) * png.height, 0);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot decode PNG file ") + path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

// base must stay the first member: libjpeg hands back a pointer to it, which onJpegError casts to
// the whole struct.
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
  JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  // error_exit must not return to libjpeg; the jump lands in decodeJpeg's setjmp branch, which
  // cleans up.
  std::longjmp(errors->jump, 1);
}

bool decodeJpeg(std::FILE* file, HostImage& image, std::string& error) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onJpegError;
  std::vector<unsigned char> row;  // before setjmp: a jump back must not skip its destructor
  if (setjmp(errors.jump) != 0) {
    error = errors.message;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  if (info.image_width == 0 || info.image_height == 0 ||
      static_cast<UInt64>(info.image_width) * info.image_height > kMaxPixels) {
    std::strcpy(errors.message, "image too large or empty");
    // Takes the same way out as libjpeg's own errors, so the clean-up stands in one place.
    std::longjmp(errors.jump, 1);
  }
  jpeg_start_decompress(&info);
  image.width = static_cast<Int32>(info.output_width);
  image.height = static_cast<Int32>(info.output_height);
  image.pixels.assign(static_cast<size_t>(info.output_width) * info.output_height, 0);
  row.resize(static_cast<size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, which advances output_scanline.
    size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    for (JDIMENSION x = 0; x < info.output_width; ++x) {
      const unsigned char* p = row.data() + x * 3;
      // Red 10, green 20, blue 30 becomes 0xFF0A141E; JPEG has no alpha, so the pixel is made
      // opaque.
      image.pixels[y * info.output_width + x] = static_cast<UInt32>(p[2]) | static_cast<UInt32>(p[1]) << 8 |
                                                static_cast<UInt32>(p[0]) << 16 | 0xFF000000u;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

} // namespace

bool readHostImage(const std::string& path, HostImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open image file " + path;
    return false;
  }
  unsigned char magic[8] = {0};
  size_t n = std::fread(magic, 1, sizeof magic, file);
  if (n >= 8 && png_sig_cmp(magic, 0, 8) == 0) {
    std::fclose(file);
    return readPng(path, image, error);
  }
  if (n >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
    std::rewind(file);
    std::string message;
    bool ok = decodeJpeg(file, image, message);
    std::fclose(file);
    if (!ok) error = "cannot decode JPEG file " + path + ": " + message;
    return ok;
  }
  std::fclose(file);
  error = "not a PNG or JPEG file: " + path;
  return false;
}

} // namespace HostKit
