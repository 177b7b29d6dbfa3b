// The fast collection of the large lists (points, polygons, holes): a raw
// pointer array grown by reallocation, doubling when full. The elements stay
// where they were created (clients hold pointers to them); `Storage` says
// where that is (see CElementStorage.h).
#pragma once
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "CElementStorage.h"
#include "CollectionMessages.h"
#include "IDocument.h"
#include "TOrvFrontier.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

// Ends the walk from owner to owner: a hole list goes to its polygon, the polygon to its list, and
// that list's owner is the document.
inline IDocument* documentOf(IDocument* document) { return document; }

// Keeps 0 <= mCount <= mCapacity; slots from mCount up hold no live element. The list owns its
// elements, so a client's pointer dies when its element is removed or the list is cleared.
template <class Impl, class I, class Owner, class Storage = CHeapStorage>
class TRapideMgr : public TOrvFrontier<TOrvObjectMgr<I>> {
public:
  TRapideMgr(Owner* owner, int capacity) : mOwner(owner), mStorage(sizeof(Impl)) {
    if (capacity > 0) {
      mItems = static_cast<Impl**>(std::malloc(sizeof(Impl*) * static_cast<std::size_t>(capacity)));
      if (!mItems) throw std::bad_alloc();
      mCapacity = capacity;
    }
  }
  ~TRapideMgr() override {
    clear();
    std::free(mItems);
  }
  TRapideMgr(const TRapideMgr&) = delete;
  TRapideMgr& operator=(const TRapideMgr&) = delete;

  int getNbObjects() override { return mCount; }

  I* getOrvObject(int index) override {
    if (!indexBelow(index, mCount)) {
      report(kBadGetIndex);
      return nullptr;
    }
    return mItems[index];
  }

  I* newOrvObject(int index) override {
    if (!insertIndex(index, mCount)) {
      report(kBadNewIndex);
      return nullptr;
    }
    // Capacity runs 0, 2, 4, 8; after reserve(3) the next step is 6.
    if (mCount == mCapacity && !grow(mCapacity == 0 ? 2 : mCapacity * 2)) {
      report(kNoMemory);
      return nullptr;
    }
    Impl* item = nullptr;
    try {
      // Created before any pointer shifts, so a throwing constructor leaves order and count
      // unchanged; only the capacity may have grown.
      item = create();
    } catch (...) {
      report(kCantAllocate);
      return nullptr;
    }
    // With 5 elements and index 2, three pointers move up one slot; an append moves none.
    std::memmove(mItems + index + 1, mItems + index, sizeof(Impl*) * static_cast<std::size_t>(mCount - index));
    mItems[index] = item;
    ++mCount;
    return item;
  }

  void removeObject(int index) override {
    if (const char* refusal = fastRemoveIndex(index, mCount)) {
      report(refusal);
      return;
    }
    mStorage.destroy(mItems[index]);
    std::memmove(mItems + index, mItems + index + 1, sizeof(Impl*) * static_cast<std::size_t>(mCount - index - 1));
    --mCount;
  }

  void moveObject(int from, int to) override {
    bool bad = false;
    if (!moveAccepted(from, to, mCount, bad)) {
      if (bad) report(kBadMoveIndex);
      return;
    }
    Impl* kept = mItems[from];
    // From A B C D, moving 1 to 3 shifts C and D down, giving A C D B; moving 3 to 1 shifts B and
    // C up, giving A D B C.
    if (from < to)
      std::memmove(mItems + from, mItems + from + 1, sizeof(Impl*) * static_cast<std::size_t>(to - from));
    else
      std::memmove(mItems + to + 1, mItems + to, sizeof(Impl*) * static_cast<std::size_t>(from - to));
    mItems[to] = kept;
  }

  // Sets the capacity to exactly n (never below the count); raises
  // "No memory availiable" when the array cannot grow.
  void reserve(int n) {
    if (n < mCount) n = mCount;
    if (n == mCapacity) return;
    // Handled here because grow() refuses a capacity of 0.
    if (n == 0) {
      std::free(mItems);
      mItems = nullptr;
      mCapacity = 0;
      return;
    }
    if (!grow(n)) throw std::runtime_error(kNoMemory);
  }

  Impl* getObject(int index) const {
    if (!indexBelow(index, mCount)) throw std::out_of_range(kGetObjectRange);
    return mItems[index];
  }

  // Appends an element; raises on failure (readers use it).
  Impl* append() {
    if (mCount == mCapacity && !grow(mCapacity == 0 ? 2 : mCapacity * 2))
      throw std::runtime_error(kNoMemory);
    Impl* item = create();
    mItems[mCount++] = item;
    return item;
  }

  // Destroys from last to first and keeps the pointer array, so refilling needs no new one until
  // the old capacity is exceeded.
  void clear() {
    while (mCount > 0) mStorage.destroy(mItems[--mCount]);
    // Must follow the loop: pooled storage frees the chunks that hold the elements and their small
    // vertex arrays, which the destructors still use.
    mStorage.emptied();
  }

  int capacity() const { return mCapacity; }
  Owner* owner() const { return mOwner; }
  // The pool of the elements' small vertex arrays, or none.
  CArrayPool* arrays() { return mStorage.arrays(); }

private:
  bool grow(int capacity) {
    // Dividing SIZE_MAX tests the byte size before the multiplication below could wrap.
    if (capacity <= 0 || static_cast<std::size_t>(capacity) > SIZE_MAX / sizeof(Impl*)) return false;
    void* grown = std::realloc(mItems, sizeof(Impl*) * static_cast<std::size_t>(capacity));
    // A failed realloc leaves the old block valid, so the list stays usable with its former
    // capacity.
    if (!grown) return false;
    mItems = static_cast<Impl**>(grown);
    mCapacity = capacity;
    return true;
  }

  Impl* create() {
    // Polygons and holes are given this list, through which they find their document and array
    // pool; a CPoint takes no argument.
    if constexpr (std::is_constructible_v<Impl, TRapideMgr*>)
      return mStorage.template create<Impl>(this);
    else
      return mStorage.template create<Impl>();
  }

  void report(const char* text) const {
    if (IDocument* document = mOwner ? documentOf(mOwner) : nullptr) document->message(text);
  }

  int mCount = 0;
  int mCapacity = 0;
  Impl** mItems = nullptr;
  Owner* mOwner;
  Storage mStorage;
};

template <class Impl, class I, class Owner, class Storage>
IDocument* documentOf(TRapideMgr<Impl, I, Owner, Storage>* list) {
  return list->owner() ? documentOf(list->owner()) : nullptr;
}

} // namespace TdOrv
