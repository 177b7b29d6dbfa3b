#include "CXMLNodePool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_XML_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_XML_ASAN 1
#endif
#endif

#ifdef ORV_XML_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace TandrelXML {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = CXMLNodePool::kMaxBlock / kGranule;
// Blocks a thread's list of a size reaches before it is set aside; a thread
// keeps at most two lists of a size (more go back to the shared store whole).
constexpr std::size_t kBatch = 256;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// A list of free blocks and its length.
struct FreeList {
  FreeBlock* head;
  std::size_t count;
};

void Poison(void* block, std::size_t size) {
#ifdef ORV_XML_ASAN
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}

void Unpoison(void* block, std::size_t size) {
#ifdef ORV_XML_ASAN
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}

// The shared store: full batches of free blocks per size, and every chunk
// ever carved (kept reachable; never freed).
class CSharedStore {
public:
  // A batch of free blocks of class `c`, carving a new chunk when none is
  // stored.
  FreeList TakeBatch(std::size_t c) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<FreeList>& batches = mBatches[c];
    if (!batches.empty()) {
      FreeList batch = batches.back();
      batches.pop_back();
      return batch;
    }
    std::size_t size = (c + 1) * kGranule;
    char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
    if (!chunk) throw std::bad_alloc();
    mChunks.push_back(chunk);
    FreeList list{nullptr, 0};
    for (std::size_t at = kChunkBytes / size; at-- > 0;) {
      FreeBlock* block = reinterpret_cast<FreeBlock*>(chunk + at * size);
      block->next = list.head;
      list.head = block;
      ++list.count;
      Poison(block + 1, size - sizeof(FreeBlock));
    }
    return list;
  }

  void GiveBatch(std::size_t c, FreeList batch) noexcept {
    std::lock_guard<std::mutex> lock(mMutex);
    try {
      mBatches[c].push_back(batch);
    } catch (...) {
      // Without room to note the batch its blocks stay unused: a waste, not a fault.
    }
  }

private:
  std::mutex mMutex;
  std::vector<FreeList> mBatches[kClasses];
  std::vector<char*> mChunks;
};

// Made once and never destroyed, so that trees freed during the program's
// exit still find it.
CSharedStore& Store() {
  static CSharedStore* store = new CSharedStore();
  return *store;
}

// Trivially destructible: a thread's lists outlive any destructor order; the
// blocks a finished thread held stay in their chunks.
struct ThreadLists {
  FreeList lists[kClasses];  // blocks handed out first
  FreeList spare[kClasses];  // a full list set aside, or none
};
thread_local ThreadLists tLists;

} // namespace

void* CXMLNodePool::Allocate(std::size_t size) {
  if (size == 0 || size > kMaxBlock) return ::operator new(size);
  std::size_t c = (size - 1) / kGranule;
  FreeList& list = tLists.lists[c];
  if (!list.head) {
    FreeList& spare = tLists.spare[c];
    if (spare.head) {
      list = spare;
      spare = FreeList{nullptr, 0};
    } else {
      list = Store().TakeBatch(c);
    }
  }
  FreeBlock* block = list.head;
  Unpoison(block, (c + 1) * kGranule);
  list.head = block->next;
  --list.count;
  return block;
}

void CXMLNodePool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kMaxBlock) {
    ::operator delete(block);
    return;
  }
  std::size_t c = (size - 1) / kGranule;
  FreeList& list = tLists.lists[c];
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  if (list.count >= kBatch) {
    // The list is set aside whole (an earlier spare goes back to the store):
    // no walk along the list to split it.
    FreeList& spare = tLists.spare[c];
    if (spare.head) Store().GiveBatch(c, spare);
    spare = list;
    list = FreeList{nullptr, 0};
  }
  Unpoison(freed, sizeof(FreeBlock));
  freed->next = list.head;
  list.head = freed;
  ++list.count;
  Poison(freed + 1, (c + 1) * kGranule - sizeof(FreeBlock));
}

} // namespace TandrelXML
