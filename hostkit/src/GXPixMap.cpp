// ModelerGraphics pixel maps, written as JPEG files.
#include "GXPixMap.h"

#include <cstring>
#include <new>
#include <vector>

#include "Host.h"
#include "IOFile.h"
#include "JpegEncoder.h"

// Keeps pixel maps of four bytes a pixel in memory and encodes them as JPEG into an open file. A
// caller creates a map, locks it, fills the pixels through the base address, unlocks it, writes it
// and finally deletes it. The host can make creation, the base address or writing fail on demand.
struct GSPixMap {
  Int32 width = 0, height = 0;
  std::vector<unsigned char> pixels;  // B, G, R, A
  int locks = 0;
};

namespace {

constexpr GSErrCode kPixMapError = -7200;
constexpr int kJpegQuality = 90;

} // namespace

GSPixMapHandle GXCreateGSPixMap(Int32 width, Int32 height, Int32 /*hRes*/, Int32 /*vRes*/, Int32 /*flags*/) {
  if (HostKit::host().fault("createPixMap")) return nullptr;
  if (width <= 0 || height <= 0 || width > 65500 || height > 65500) return nullptr;
  // Allows 2^28 pixels, which is 1 GiB at four bytes each. The product is taken in 64 bits because
  // 65500 x 65500 does not fit in Int32.
  if (static_cast<UInt64>(width) * static_cast<UInt64>(height) > (UInt64(1) << 28)) return nullptr;
  GSPixMap* pixMap = new (std::nothrow) GSPixMap;
  if (pixMap == nullptr) return nullptr;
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
  // An unlock without a matching lock is ignored, so the count never drops below zero.
  if (pixMap != nullptr && pixMap->locks > 0) --pixMap->locks;
}

void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap) {
  // Without a lock there is no address, so callers must lock first.
  if (pixMap == nullptr || pixMap->locks == 0 || HostKit::host().fault("pixMapBaseAddr")) return nullptr;
  return pixMap->pixels.data();
}

GSErrCode CGXWritePixMapFile(IO::File& file, const char* mimeType, GSPixMapHandle pixMap, Int32 depth,
                             Int32 /*flags*/) {
  if (auto error = HostKit::host().fault("writePixMap")) return *error;
  // Depth 24 describes the file's colours; the map in memory stays at 32 bits a pixel.
  if (pixMap == nullptr || mimeType == nullptr || std::strcmp(mimeType, "image/jpeg") != 0 || depth != 24)
    return kPixMapError;
  if (!file.IsOpen()) return IO::NotOpened;
  std::vector<unsigned char> bytes;
  if (!HostKit::encodeJpeg(pixMap->pixels.data(), pixMap->width, pixMap->height, kJpegQuality, bytes))
    return kPixMapError;
  return file.WriteBin(reinterpret_cast<const char*>(bytes.data()), static_cast<USize>(bytes.size()));
}
