// The identifier generator in use: the system's, or one a test put in its place.
#include "OrvPlatform.h"

namespace TdOrv {
namespace Platform {
namespace {
GuidGenerator currentGenerator = &systemGuid;
} // namespace

bool createGuid(unsigned char out[16]) { return currentGenerator(out); }

void setGuidGenerator(GuidGenerator generator) {
  currentGenerator = generator ? generator : &systemGuid;
}

} // namespace Platform
} // namespace TdOrv
