// Large pool chunks from the C runtime's aligned allocator (large pages need a
// privilege that ordinary users lack).
#include "OrvPlatform.h"

#include <malloc.h>

namespace TdOrv {
namespace Platform {

void* allocateLargeBlock(std::size_t bytes) {
  if (bytes == 0 || bytes % kLargeBlockAlign != 0) return nullptr;
  return _aligned_malloc(bytes, kLargeBlockAlign);
}

void releaseLargeBlock(void* block, std::size_t) { _aligned_free(block); }

} // namespace Platform
} // namespace TdOrv
