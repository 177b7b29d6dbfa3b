// Allocation of the tree's nodes and attributes. A tree read from a document
// makes and later frees hundreds of thousands of small objects; the general
// allocator spends more time on them than the parser on the bytes. Blocks of
// a few fixed sizes are kept on free lists instead: each thread has its own
// lists (no lock on the usual path) and trades blocks in batches with one
// shared store, so a node may be freed on any thread and may move between
// trees. Blocks are carved from chunks that are kept for reuse, not returned
// to the system.
#pragma once

#include <cstddef>

namespace TandrelXML {

class CXMLNodePool {
public:
  // Block sizes are multiples of 16 up to kMaxBlock; larger objects use the
  // general allocator.
  static constexpr std::size_t kMaxBlock = 160;

  // Raises std::bad_alloc when no memory is left.
  static void* Allocate(std::size_t size);
  static void Release(void* block, std::size_t size) noexcept;
};

// Base of the pooled classes: class-level allocation through the pool. The
// size handed to delete is the object's own (every pooled class has a
// virtual destructor).
class CXMLPooled {
public:
  static void* operator new(std::size_t size) { return CXMLNodePool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { CXMLNodePool::Release(block, size); }
};

} // namespace TandrelXML
