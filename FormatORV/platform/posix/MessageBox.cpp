// The "message box, then exit" service of the reserved interface operations.
#include "OrvPlatform.h"

#include <cstdio>
#include <cstdlib>

namespace TdOrv {
namespace Platform {

void messageBoxAndExit(const char* text, const char* caption) {
  std::fprintf(stderr, "%s\n%s\n", caption ? caption : "", text ? text : "");
  std::fflush(stderr);
  std::_Exit(0);
}

} // namespace Platform
} // namespace TdOrv
