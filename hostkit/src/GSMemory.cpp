/*
 * Implements memory handles and plain memory pointers on top of malloc, with one atomic count of
 * the blocks still alive. A handle is the address of the data pointer inside a small block that
 * also records the size, so the data can move while the handle stays the same. Plain pointers
 * record no size. Each sort has its own kill function, and the two must not be mixed.
 */
#include "GSMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A handle points at the first member of its block.
struct Block {
  // Must stay the first member, because a handle is the address of this field and is cast back to
  // the Block.
  char* data;
  GSSize size;
};

std::atomic<Int32> gLiveBlocks{0};

} // namespace

GSHandle BMAllocateHandle(GSSize nBytes, Int32 flags, Int32 /*reserved*/) {
  if (nBytes < 0) return nullptr;
  Block* block = new (std::nothrow) Block{nullptr, nBytes};
  if (block == nullptr) return nullptr;
  // malloc may return null for 0 bytes, which would look like a failure, so an empty block gets
  // one byte.
  block->data = static_cast<char*>(std::malloc(nBytes > 0 ? static_cast<size_t>(nBytes) : 1));
  if (block->data == nullptr) {
    delete block;
    return nullptr;
  }
  if ((flags & ALLOCATE_CLEAR) != 0) std::memset(block->data, 0, static_cast<size_t>(nBytes));
  ++gLiveBlocks;
  return &block->data;
}

GSHandle BMReallocHandle(GSHandle handle, GSSize nBytes, Int32 flags, Int32 reserved) {
  if (handle == nullptr) return BMAllocateHandle(nBytes, flags, reserved);
  if (nBytes < 0) return nullptr;
  Block* block = reinterpret_cast<Block*>(handle);
  char* data = static_cast<char*>(std::realloc(block->data, nBytes > 0 ? static_cast<size_t>(nBytes) : 1));
  // A failed realloc leaves the old data alone, so the caller's handle is still valid and
  // unchanged.
  if (data == nullptr) return nullptr;
  // Clears just the added part and needs the old size for it: growing from 10 to 16 bytes zeroes
  // bytes 10 to 15.
  if ((flags & ALLOCATE_CLEAR) != 0 && nBytes > block->size)
    std::memset(data + block->size, 0, static_cast<size_t>(nBytes - block->size));
  block->data = data;
  block->size = nBytes;
  return handle;
}

GSSize BMGetHandleSize(GSConstHandle handle) {
  return handle != nullptr ? reinterpret_cast<const Block*>(handle)->size : 0;
}

void BMKillHandle(GSHandle* handle) {
  // The variable is set to null below, so killing it twice does nothing the second time.
  if (handle == nullptr || *handle == nullptr) return;
  Block* block = reinterpret_cast<Block*>(*handle);
  std::free(block->data);
  delete block;
  *handle = nullptr;
  --gLiveBlocks;
}

GSPtr BMAllocatePtr(GSSize nBytes, Int32 flags, Int32 /*reserved*/) {
  if (nBytes < 0) return nullptr;
  char* p = static_cast<char*>(std::malloc(nBytes > 0 ? static_cast<size_t>(nBytes) : 1));
  if (p == nullptr) return nullptr;
  if ((flags & ALLOCATE_CLEAR) != 0) std::memset(p, 0, static_cast<size_t>(nBytes));
  ++gLiveBlocks;
  return p;
}

void BMKillPtr(GSPtr* pointer) {
  if (pointer == nullptr || *pointer == nullptr) return;
  std::free(*pointer);
  *pointer = nullptr;
  --gLiveBlocks;
}

Int32 BMLiveBlockCount() { return gLiveBlocks.load(); }

void BNCopyMemory(void* destination, const void* source, GSSize nBytes) {
  if (nBytes > 0 && destination != nullptr && source != nullptr)
    std::memmove(destination, source, static_cast<size_t>(nBytes));
}

void BNClear(void* destination, GSSize nBytes) {
  if (nBytes > 0 && destination != nullptr) std::memset(destination, 0, static_cast<size_t>(nBytes));
}
