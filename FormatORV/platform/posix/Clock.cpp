// Monotonic millisecond clock for the progress meters.
#include "OrvPlatform.h"

#include <chrono>

namespace TdOrv {
namespace Platform {

long long clockMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Platform
} // namespace TdOrv
