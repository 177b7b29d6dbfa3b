// Identifier generation from the kernel's random source.
#include "OrvPlatform.h"

#include <cerrno>
#include <sys/random.h>

namespace TdOrv {
namespace Platform {

bool systemGuid(unsigned char out[16]) {
  std::size_t got = 0;
  while (got < 16) {
    ssize_t n = getrandom(out + got, 16 - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  // RFC 4122 version 4 and variant bits. In the GUID layout the third field
  // (bytes 6-7) is a little-endian 16-bit value, so its high nibble is byte 7.
  out[7] = static_cast<unsigned char>((out[7] & 0x0F) | 0x40);
  out[8] = static_cast<unsigned char>((out[8] & 0x3F) | 0x80);
  return true;
}

} // namespace Platform
} // namespace TdOrv
