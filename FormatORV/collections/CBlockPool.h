// Fixed-size blocks carved from larger chunks, with a free list of returned
// blocks. The large geometry lists keep their elements (and the polygons their
// small vertex arrays) here instead of one heap allocation each: no allocator
// header per element, no allocator call on the hot path, and the whole pool
// goes back in one step when its list is emptied.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ORV_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ORV_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ORV_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ORV_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef ORV_POOL_POISON
#define ORV_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ORV_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace TdOrv {

class CBlockPool {
public:
  // `blockSize` is rounded up to a multiple of 8 (and at least a pointer).
  explicit CBlockPool(std::size_t blockSize);
  ~CBlockPool() { releaseAll(); }
  CBlockPool(const CBlockPool&) = delete;
  CBlockPool& operator=(const CBlockPool&) = delete;

  // A block of blockSize() bytes, aligned for any scalar; raises
  // std::bad_alloc when no chunk can be had.
  void* allocate() {
    if (mFree) {
      FreeBlock* block = mFree;
      ORV_POOL_UNPOISON(block, mBlockSize);
      mFree = block->next;
      return block;
    }
    if (mNext == mEnd) newChunk();
    void* block = mNext;
    mNext += mBlockSize;
    return block;
  }
  // Gives back a block of this pool.
  void release(void* block) {
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = mFree;
    mFree = freed;
    // Under AddressSanitizer a use after release is caught as with the heap.
    ORV_POOL_POISON(block, mBlockSize);
  }
  // Frees every chunk: the caller guarantees that no block is still in use.
  void releaseAll();

  std::size_t blockSize() const { return mBlockSize; }
  // Bytes held in chunks (used or not).
  std::size_t reservedBytes() const { return mReserved; }

private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Chunk {
    Chunk* next;
    std::size_t bytes;
    bool large;  // from Platform::allocateLargeBlock, else from malloc
  };
  void newChunk();

  std::size_t mBlockSize;
  FreeBlock* mFree = nullptr;
  char* mNext = nullptr;
  char* mEnd = nullptr;
  Chunk* mChunks = nullptr;
  std::size_t mChunkBlocks;  // blocks in the next chunk; grows up to a limit
  bool mGrown = false;       // the limit is reached: further chunks are large blocks
  std::size_t mReserved = 0;
};

} // namespace TdOrv
