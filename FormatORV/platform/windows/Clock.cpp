// Millisecond clock for the progress meters: the system tick count.
#include "OrvPlatform.h"

#include <windows.h>

namespace TdOrv {
namespace Platform {

long long clockMilliseconds() {
  // GetTickCount wraps after 49.7 days; the 64-bit count of the same clock does not.
  return static_cast<long long>(GetTickCount64());
}

} // namespace Platform
} // namespace TdOrv
