#include "CBlockPool.h"

#include <cstdlib>
#include <new>

#include "OrvPlatform.h"

namespace TdOrv {
namespace {

// The first chunk is small, so that a list of a few elements costs little;
// later chunks double up to about a megabyte. A pool that grows beyond that
// takes its further chunks as large blocks from the system (huge pages where
// offered): a large list then costs few page faults.
constexpr std::size_t kFirstChunkBlocks = 32;
constexpr std::size_t kMaxChunkBytes = std::size_t(1) << 20;
constexpr std::size_t kLargeChunkBytes = Platform::kLargeBlockAlign;
constexpr std::size_t kHeader = 32;  // the chunk record, keeping blocks 16-byte aligned

std::size_t roundedBlock(std::size_t size) {
  if (size < sizeof(void*)) size = sizeof(void*);
  return (size + 7) & ~std::size_t(7);
}

} // namespace

CBlockPool::CBlockPool(std::size_t blockSize) : mBlockSize(roundedBlock(blockSize)), mChunkBlocks(kFirstChunkBlocks) {}

void CBlockPool::newChunk() {
  static_assert(sizeof(Chunk) <= kHeader, "chunk record fits its header");
  std::size_t blocks = mChunkBlocks;
  std::size_t bytes = kHeader + blocks * mBlockSize;
  void* memory = nullptr;
  bool large = false;
  if (mGrown && kHeader + mBlockSize <= kLargeChunkBytes) {
    memory = Platform::allocateLargeBlock(kLargeChunkBytes);
    if (memory) {
      large = true;
      bytes = kLargeChunkBytes;
      blocks = (bytes - kHeader) / mBlockSize;
    }
  }
  if (!memory) memory = std::malloc(bytes);
  if (!memory) throw std::bad_alloc();
  Chunk* chunk = static_cast<Chunk*>(memory);
  chunk->next = mChunks;
  chunk->bytes = bytes;
  chunk->large = large;
  mChunks = chunk;
  mNext = static_cast<char*>(memory) + kHeader;
  mEnd = mNext + blocks * mBlockSize;
  mReserved += bytes;
  if ((mChunkBlocks * 2) * mBlockSize <= kMaxChunkBytes)
    mChunkBlocks *= 2;
  else
    mGrown = true;
}

void CBlockPool::releaseAll() {
  while (mChunks) {
    ORV_POOL_UNPOISON(mChunks, mChunks->bytes);  // header, never poisoned, first
    Chunk* next = mChunks->next;
    if (mChunks->large)
      Platform::releaseLargeBlock(mChunks, mChunks->bytes);
    else
      std::free(mChunks);
    mChunks = next;
  }
  mFree = nullptr;
  mNext = mEnd = nullptr;
  mChunkBlocks = kFirstChunkBlocks;
  mGrown = false;
  mReserved = 0;
}

} // namespace TdOrv
