// Last system error and its text from the system message table.
#include "OrvPlatform.h"

#include <windows.h>

namespace TdOrv {
namespace Platform {

int lastErrorCode() { return static_cast<int>(GetLastError()); }

std::string systemErrorText(int code) {
  if (code == 0) return std::string();
  char buffer[1024];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer,
                           sizeof buffer, nullptr);
  if (n == 0 || n >= sizeof buffer) return std::string();
  // The table's texts end with a line break, which has no place inside a message.
  while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n' || buffer[n - 1] == ' ')) --n;
  return std::string(buffer, n);
}

} // namespace Platform
} // namespace TdOrv
