/*
 * Compresses 32-bit pixels, blue first and the fourth byte ignored, into a JPEG in memory.
 * encodeJpeg owns the buffer that libjpeg allocates: compress fills it, the bytes are copied to
 * out on success, and it is freed either way.
 */
#include "JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace HostKit {
namespace {

// base stays first, because onJpegError casts libjpeg's pointer to it back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) {
  ErrorManager* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

// Compresses into memory that libjpeg allocates; false when libjpeg fails.
bool compress(const unsigned char* pixels, Int32 width, Int32 height, int quality, unsigned char** out,
              unsigned long* size) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onJpegError;
  // Built before setjmp, so that a jump back does not skip its destructor.
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space already set, and resets the quality, so jpeg_set_quality must follow.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Source rows are packed, four bytes a pixel without padding.
    const unsigned char* source = pixels + static_cast<size_t>(info.next_scanline) * width * 4;
    for (Int32 x = 0; x < width; ++x) {
      row[static_cast<size_t>(x) * 3 + 0] = source[x * 4 + 2];
      row[static_cast<size_t>(x) * 3 + 1] = source[x * 4 + 1];
      row[static_cast<size_t>(x) * 3 + 2] = source[x * 4 + 0];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

} // namespace

bool encodeJpeg(const unsigned char* pixels, Int32 width, Int32 height, int quality, std::vector<unsigned char>& out) {
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  bool ok = compress(pixels, width, height, quality, &bytes, &size);
  if (ok) out.assign(bytes, bytes + size);
  std::free(bytes);
  return ok;
}

} // namespace HostKit
