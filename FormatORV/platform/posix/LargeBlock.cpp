// Large pool chunks mapped from the system, with huge pages advised.
#include "OrvPlatform.h"

#include <cstdint>

#include <sys/mman.h>

namespace TdOrv {
namespace Platform {

void* allocateLargeBlock(std::size_t bytes) {
  if (bytes == 0 || bytes % kLargeBlockAlign != 0 || bytes > SIZE_MAX - kLargeBlockAlign) return nullptr;
  // Map one alignment more than asked, then give back the unaligned head and
  // the tail, so that the block starts on a huge-page boundary.
  std::size_t mapped = bytes + kLargeBlockAlign;
  void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  std::uintptr_t start = reinterpret_cast<std::uintptr_t>(memory);
  std::uintptr_t aligned = (start + kLargeBlockAlign - 1) & ~(std::uintptr_t(kLargeBlockAlign) - 1);
  std::size_t head = aligned - start;
  if (head > 0) munmap(memory, head);
  std::size_t tail = mapped - head - bytes;
  if (tail > 0) munmap(reinterpret_cast<char*>(aligned) + bytes, tail);
#if defined(MADV_HUGEPAGE)
  // Only advice: without huge pages the block works the same.
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(aligned);
}

void releaseLargeBlock(void* block, std::size_t bytes) {
  if (block) munmap(block, bytes);
}

} // namespace Platform
} // namespace TdOrv
