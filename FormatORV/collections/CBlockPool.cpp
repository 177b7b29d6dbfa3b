#include "CBlockPool.h"

#include <cstdlib>
#include <new>

namespace TdOrv {
namespace {

// The first chunk is small, so that a list of a few elements costs little;
// later chunks double up to about a megabyte.
constexpr std::size_t kFirstChunkBlocks = 32;
constexpr std::size_t kMaxChunkBytes = std::size_t(1) << 20;
constexpr std::size_t kHeader = 16;  // the chunk record, keeping blocks 16-byte aligned

std::size_t roundedBlock(std::size_t size) {
  if (size < sizeof(void*)) size = sizeof(void*);
  return (size + 7) & ~std::size_t(7);
}

} // namespace

CBlockPool::CBlockPool(std::size_t blockSize) : mBlockSize(roundedBlock(blockSize)), mChunkBlocks(kFirstChunkBlocks) {}

void CBlockPool::newChunk() {
  static_assert(sizeof(Chunk) <= kHeader, "chunk record fits its header");
  std::size_t bytes = kHeader + mChunkBlocks * mBlockSize;
  void* memory = std::malloc(bytes);
  if (!memory) throw std::bad_alloc();
  Chunk* chunk = static_cast<Chunk*>(memory);
  chunk->next = mChunks;
  chunk->bytes = bytes;
  mChunks = chunk;
  mNext = static_cast<char*>(memory) + kHeader;
  mEnd = mNext + mChunkBlocks * mBlockSize;
  mReserved += bytes;
  if ((mChunkBlocks * 2) * mBlockSize <= kMaxChunkBytes) mChunkBlocks *= 2;
}

void CBlockPool::releaseAll() {
  while (mChunks) {
    ORV_POOL_UNPOISON(mChunks, mChunks->bytes);  // header, never poisoned, first
    Chunk* next = mChunks->next;
    std::free(mChunks);
    mChunks = next;
  }
  mFree = nullptr;
  mNext = mEnd = nullptr;
  mChunkBlocks = kFirstChunkBlocks;
  mReserved = 0;
}

} // namespace TdOrv
