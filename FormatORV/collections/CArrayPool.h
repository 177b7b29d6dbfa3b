// Storage of small record arrays (the vertex lists of the polygons of one
// list): one block pool per array length up to kMaxPooled records, the C
// allocator beyond. An array is always given back with the length it was
// had with, so the pool that made it is known.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CBlockPool.h"

namespace TdOrv {

class CArrayPool {
public:
  static constexpr int kMaxPooled = 8;

  explicit CArrayPool(std::size_t recordSize) : mRecordSize(recordSize) {}
  CArrayPool(const CArrayPool&) = delete;
  CArrayPool& operator=(const CArrayPool&) = delete;

  // Room for `count` records (count > 0); null when it cannot be had.
  void* allocate(int count) noexcept {
    if (count > kMaxPooled) return std::malloc(mRecordSize * static_cast<std::size_t>(count));
    try {
      return pool(count).allocate();
    } catch (...) {
      return nullptr;
    }
  }
  void release(void* array, int count) noexcept {
    if (!array) return;
    if (count > kMaxPooled)
      std::free(array);
    else
      pool(count).release(array);
  }
  // Frees the pooled arrays at once: the caller guarantees none is in use.
  void releaseAll() {
    for (auto& p : mPools)
      if (p) p->releaseAll();
  }

private:
  CBlockPool& pool(int count) {
    std::unique_ptr<CBlockPool>& p = mPools[count - 1];
    if (!p) p.reset(new CBlockPool(mRecordSize * static_cast<std::size_t>(count)));
    return *p;
  }

  std::size_t mRecordSize;
  std::unique_ptr<CBlockPool> mPools[kMaxPooled];
};

// Moves an array of `count` records into room for `capacity` (count <=
// capacity), through `pool` when there is one, else the C allocator (which
// may grow in place); null when the room cannot be had, the old array kept.
inline void* reallocateRecords(CArrayPool* pool, void* old, int oldCapacity, int capacity, int count,
                               std::size_t recordSize) noexcept {
  if (!pool) return std::realloc(old, recordSize * static_cast<std::size_t>(capacity));
  if (old && oldCapacity > CArrayPool::kMaxPooled && capacity > CArrayPool::kMaxPooled)
    return std::realloc(old, recordSize * static_cast<std::size_t>(capacity));
  void* grown = pool->allocate(capacity);
  if (!grown) return nullptr;
  if (old) {
    if (count > 0) std::memcpy(grown, old, recordSize * static_cast<std::size_t>(count));
    pool->release(old, oldCapacity);
  }
  return grown;
}

} // namespace TdOrv
