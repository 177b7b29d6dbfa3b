// The vertex list of a polygon or hole: records stored in place in one block.
// Pointers handed out stay valid only until the list next grows or shrinks.
// The owner is the polygon list the polygon belongs to (none for a polygon
// outside any document): it reports through its document, and small blocks
// come from its array pool.
#pragma once
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "CArrayPool.h"

#include "CollectionMessages.h"
#include "IDocument.h"
#include "TOrvFrontier.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

template <class Record, class Owner>
class TSimpleMgr : public TOrvFrontier<TOrvObjectMgr<Record>> {
public:
  TSimpleMgr(Owner* owner, int capacity) : mOwner(owner) {
    if (capacity > 0) {
      if (!grow(capacity)) throw std::bad_alloc();
    }
  }
  ~TSimpleMgr() override { release(); }
  TSimpleMgr(const TSimpleMgr&) = delete;
  TSimpleMgr& operator=(const TSimpleMgr&) = delete;

  int getNbObjects() override { return mCount; }

  Record* getOrvObject(int index) override {
    if (!indexBelow(index, mCount)) {
      report(kBadGetIndex);
      return nullptr;
    }
    return mItems + index;
  }

  Record* newOrvObject(int index) override {
    if (!insertIndex(index, mCount)) {
      report(kBadNewIndex);
      return nullptr;
    }
    // Growing may move the whole block, so the new record's address is computed only afterwards.
    if (mCount == mCapacity && !grow(mCapacity == 0 ? 2 : mCapacity * 2)) {
      report(kNoMemory);
      return nullptr;
    }
    std::memmove(mItems + index + 1, mItems + index, sizeof(Record) * static_cast<std::size_t>(mCount - index));
    // The shift leaves the old bytes in the opened slot; zeroing them gives the caller a blank
    // record.
    std::memset(static_cast<void*>(mItems + index), 0, sizeof(Record));
    ++mCount;
    return mItems + index;
  }

  void removeObject(int index) override {
    if (const char* refusal = fastRemoveIndex(index, mCount)) {
      report(refusal);
      return;
    }
    std::memmove(mItems + index, mItems + index + 1, sizeof(Record) * static_cast<std::size_t>(mCount - index - 1));
    --mCount;
  }

  void moveObject(int from, int to) override {
    bool bad = false;
    if (!moveAccepted(from, to, mCount, bad)) {
      if (bad) report(kBadMoveIndex);
      return;
    }
    // Copied out first, because removeObject() overwrites the slot.
    Record kept = mItems[from];
    // Removal lowers mCount by one, which leaves a free slot, so putting the record back never
    // needs to grow the block.
    removeObject(from);
    // Here `to` counts positions after the removal. Moving 1 to 3 in A B C D leaves A C D, shifts
    // nothing and puts B in slot 3.
    std::memmove(mItems + to + 1, mItems + to, sizeof(Record) * static_cast<std::size_t>(mCount - to));
    mItems[to] = kept;
    ++mCount;
  }

  void reserve(int n) {
    if (n < mCount) n = mCount;
    // A request for 0 on an empty list keeps the block as it is.
    if (n == mCapacity || n == 0) return;
    // A capacity below the current one also goes through grow(), where realloc shrinks the block;
    // n is at least mCount here, so no record is lost.
    if (!grow(n)) throw std::runtime_error(kNoMemory);
  }

  Record* getObject(int index) {
    if (!indexBelow(index, mCount)) throw std::out_of_range(kGetObjectRange);
    return mItems + index;
  }

  // Appends a zeroed record; raises on failure (readers use it).
  Record* append() {
    if (mCount == mCapacity && !grow(mCapacity == 0 ? 2 : mCapacity * 2))
      throw std::runtime_error(kNoMemory);
    std::memset(static_cast<void*>(mItems + mCount), 0, sizeof(Record));
    return mItems + mCount++;
  }

  // Appends copies of `n` records, with room made as append makes it; raises
  // on failure.
  void appendRecords(const Record* records, int n) {
    while (mCapacity - mCount < n)
      if (!grow(mCapacity == 0 ? 2 : mCapacity * 2)) throw std::runtime_error(kNoMemory);
    void* to = static_cast<void*>(mItems + mCount);
    // Triangles and quads, the usual lists, are copied without a call.
    if (n == 4)
      std::memcpy(to, records, 4 * sizeof(Record));
    else if (n == 3)
      std::memcpy(to, records, 3 * sizeof(Record));
    else
      std::memcpy(to, records, sizeof(Record) * static_cast<std::size_t>(n));
    mCount += n;
  }

  void clear() { mCount = 0; }
  int capacity() const { return mCapacity; }
  const Record* data() const { return mItems; }
  Owner* owner() const { return mOwner; }

private:
  CArrayPool* pool() const { return mOwner ? mOwner->arrays() : nullptr; }

  bool grow(int capacity) {
    if (capacity <= 0 || static_cast<std::size_t>(capacity) > SIZE_MAX / sizeof(Record)) return false;
    void* grown = reallocateRecords(pool(), mItems, mCapacity, capacity, mCount, sizeof(Record));
    if (!grown) return false;
    mItems = static_cast<Record*>(grown);
    mCapacity = capacity;
    return true;
  }

  void release() {
    if (!mItems) return;
    if (CArrayPool* arrays = pool())
      arrays->release(mItems, mCapacity);
    else
      std::free(mItems);
    mItems = nullptr;
  }

  void report(const char* text) const {
    if (IDocument* document = mOwner ? documentOf(mOwner) : nullptr) document->message(text);
  }

  int mCount = 0;
  int mCapacity = 0;
  Record* mItems = nullptr;
  Owner* mOwner;
};

} // namespace TdOrv
