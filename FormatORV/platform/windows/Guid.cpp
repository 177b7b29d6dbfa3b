// Identifier generation by the system's GUID generator.
#include "OrvPlatform.h"

#include <cstring>
#include <objbase.h>

namespace TdOrv {
namespace Platform {

bool systemGuid(unsigned char out[16]) {
  GUID guid;
  if (CoCreateGuid(&guid) != S_OK) return false;
  // GUID is already the stored layout: 32-bit, 16-bit, 16-bit little-endian, 8 bytes.
  static_assert(sizeof guid == 16, "GUID is 16 bytes");
  std::memcpy(out, &guid, 16);
  return true;
}

} // namespace Platform
} // namespace TdOrv
