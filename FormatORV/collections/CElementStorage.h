// Where a fast list keeps its elements. Small lists (the holes of a polygon)
// allocate each element on the heap; the document's large point and polygon
// lists carve them from a block pool, and the polygon list also keeps the
// small vertex arrays of its polygons (and of their holes).
#pragma once
#include <cstddef>
#include <new>
#include <utility>

#include "CArrayPool.h"
#include "CBlockPool.h"
#include "COrvPolygon.h"

namespace TdOrv {

class CHeapStorage {
public:
  explicit CHeapStorage(std::size_t) {}
  template <class Impl, class... Args>
  Impl* create(Args&&... args) {
    return new Impl(std::forward<Args>(args)...);
  }
  template <class Impl>
  void destroy(Impl* item) {
    delete item;
  }
  // Every element is gone.
  void emptied() {}
  CArrayPool* arrays() { return nullptr; }
};

class CPooledStorage {
public:
  explicit CPooledStorage(std::size_t elementSize) : mElements(elementSize) {}
  template <class Impl, class... Args>
  Impl* create(Args&&... args) {
    void* block = mElements.allocate();
    try {
      return new (block) Impl(std::forward<Args>(args)...);
    } catch (...) {
      mElements.release(block);
      throw;
    }
  }
  template <class Impl>
  void destroy(Impl* item) {
    item->~Impl();
    mElements.release(item);
  }
  void emptied() { mElements.releaseAll(); }
  CArrayPool* arrays() { return nullptr; }

private:
  CBlockPool mElements;
};

class CPolygonStorage : public CPooledStorage {
public:
  explicit CPolygonStorage(std::size_t elementSize)
      : CPooledStorage(elementSize), mVertexArrays(sizeof(COrvVertex)) {}
  void emptied() {
    CPooledStorage::emptied();
    mVertexArrays.releaseAll();
  }
  CArrayPool* arrays() { return &mVertexArrays; }

private:
  CArrayPool mVertexArrays;
};

} // namespace TdOrv
