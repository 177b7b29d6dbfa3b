// Last system error and its message text.
#include "OrvPlatform.h"

#include <cerrno>
#include <cstring>

namespace TdOrv {
namespace Platform {

int lastErrorCode() { return errno; }

std::string systemErrorText(int code) {
  if (code == 0) return std::string();
  char buffer[1024];
  buffer[0] = 0;
  // GNU strerror_r may return a static string instead of filling the buffer.
  const char* text = strerror_r(code, buffer, sizeof buffer);
  if (!text || !*text || std::strncmp(text, "Unknown error", 13) == 0) return std::string();
  return std::string(text).substr(0, 1023);
}

} // namespace Platform
} // namespace TdOrv
