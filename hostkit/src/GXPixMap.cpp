// ModelerGraphics pixel maps, written as JPEG files with libjpeg.
#include "GXPixMap.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>

#include "Host.h"
#include "IOFile.h"

// Rows are packed without padding, so a row takes width * 4 bytes and a 3 by 2 map holds 24 bytes.
struct GSPixMap {
  Int32 width = 0, height = 0;
  std::vector<unsigned char> pixels;  // B, G, R, A
  int locks = 0;
};

namespace {

constexpr GSErrCode kPixMapError = -7200;
constexpr int kJpegQuality = 90;

struct ErrorManager {
  // Must stay the first member: onJpegError casts libjpeg's pointer to base back to the whole
  // ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, so control jumps back to the setjmp in compress.
void onJpegError(j_common_ptr info) {
  ErrorManager* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

// Compresses the pixmap into memory; false when libjpeg fails.
bool compress(const GSPixMap& pixMap, unsigned char** out, unsigned long* size) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onJpegError;
  // Built before setjmp so that a jump back does not skip its destructor.
  std::vector<unsigned char> row(static_cast<size_t>(pixMap.width) * 3);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(pixMap.width);
  info.image_height = static_cast<JDIMENSION>(pixMap.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const unsigned char* source = pixMap.pixels.data() + static_cast<size_t>(info.next_scanline) * pixMap.width * 4;
    for (Int32 x = 0; x < pixMap.width; ++x) {
      // Swaps blue and red and drops alpha: stored bytes 10, 20, 30, 255 become 30, 20, 10.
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

GSPixMapHandle GXCreateGSPixMap(Int32 width, Int32 height, Int32 /*hRes*/, Int32 /*vRes*/, Int32 /*flags*/) {
  if (HostKit::host().fault("createPixMap")) return nullptr;
  if (width <= 0 || height <= 0 || width > 65500 || height > 65500) return nullptr;
  // Multiplies in 64 bits because 65500 * 65500 does not fit in 32. The cap of 2^28 pixels is 1
  // GiB of data; 16384 by 16384 just passes.
  if (static_cast<UInt64>(width) * static_cast<UInt64>(height) > (UInt64(1) << 28)) return nullptr;
  GSPixMap* pixMap = new (std::nothrow) GSPixMap;
  if (pixMap == nullptr) return nullptr;
  // The vector reports a failed allocation by throwing, which is turned into the same null result
  // as the other failures.
  try {
    pixMap->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  } catch (const std::bad_alloc&) {
    delete pixMap;
    return nullptr;
  }
  pixMap->width = width;
  pixMap->height = height;
  return pixMap;
}

void GXDeleteGSPixMap(GSPixMapHandle pixMap) { delete pixMap; }

void GXLockGSPixMap(GSPixMapHandle pixMap) {
  if (pixMap != nullptr) ++pixMap->locks;
}

void GXUnlockGSPixMap(GSPixMapHandle pixMap) {
  // Surplus unlocks are ignored, so the count cannot go below zero and spoil a later lock.
  if (pixMap != nullptr && pixMap->locks > 0) --pixMap->locks;
}

void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap) {
  // The address is given out only while at least one lock is held, so callers lock first.
  if (pixMap == nullptr || pixMap->locks == 0 || HostKit::host().fault("pixMapBaseAddr")) return nullptr;
  return pixMap->pixels.data();
}

GSErrCode CGXWritePixMapFile(IO::File& file, const char* mimeType, GSPixMapHandle pixMap, Int32 depth,
                             Int32 /*flags*/) {
  if (auto error = HostKit::host().fault("writePixMap")) return *error;
  // Depth describes the file, not the map: 24 is required although the map stores 32 bits per
  // pixel.
  if (pixMap == nullptr || mimeType == nullptr || std::strcmp(mimeType, "image/jpeg") != 0 || depth != 24)
    return kPixMapError;
  if (!file.IsOpen()) return IO::NotOpened;
  // A null buffer with size zero makes jpeg_mem_dest allocate the memory itself, and the caller
  // has to free it.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  if (!compress(*pixMap, &bytes, &size)) {
    std::free(bytes);
    return kPixMapError;
  }
  GSErrCode error = file.WriteBin(reinterpret_cast<const char*>(bytes), static_cast<USize>(size));
  std::free(bytes);
  return error;
}
