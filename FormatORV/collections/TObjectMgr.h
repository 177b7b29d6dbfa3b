// The ordinary entity list: a vector of owning pointers. Elements are created
// by the collection, with the collection as their constructor argument (plain
// records such as points and identifiers are default-constructed).
#pragma once
#include <type_traits>
#include <vector>

#include "CBaseObjectMgr.h"
#include "CollectionMessages.h"
#include "TOrvFrontier.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

template <class Impl, class I>
class TObjectMgr : public TOrvFrontier<TOrvObjectMgr<I>>, public CBaseObjectMgr {
public:
  explicit TObjectMgr(IDocument* document) : CBaseObjectMgr(document) {}
  ~TObjectMgr() override {
    while (!mItems.empty()) {
      destroy(mItems.back());
      mItems.pop_back();
    }
  }
  TObjectMgr(const TObjectMgr&) = delete;
  TObjectMgr& operator=(const TObjectMgr&) = delete;

  int getNbObjects() override { return static_cast<int>(mItems.size()); }

  I* getOrvObject(int index) override {
    if (!indexBelow(index, getNbObjects())) {
      report(kBadGetIndex);
      return nullptr;
    }
    return mItems[static_cast<std::size_t>(index)];
  }

  I* newOrvObject(int index) override {
    if (!insertIndex(index, getNbObjects())) {
      report(kBadNewIndex);
      return nullptr;
    }
    Impl* item = nullptr;
    try {
      item = create();
      mItems.insert(mItems.begin() + index, item);
    } catch (...) {
      if (item) destroy(item);
      report(kCantAllocate);
      return nullptr;
    }
    return item;
  }

  void removeObject(int index) override {
    if (index == -1) index = getNbObjects() - 1;
    if (!indexBelow(index, getNbObjects())) {
      report(kBadRemoveIndex);
      return;
    }
    destroy(mItems[static_cast<std::size_t>(index)]);
    mItems.erase(mItems.begin() + index);
  }

  void moveObject(int from, int to) override {
    bool bad = false;
    if (!moveAccepted(from, to, getNbObjects(), bad)) {
      if (bad) report(kBadMoveIndex);
      return;
    }
    Impl* kept = mItems[static_cast<std::size_t>(from)];
    mItems.erase(mItems.begin() + from);
    mItems.insert(mItems.begin() + to, kept);
  }

  // Internal access for readers and writers; index must be valid.
  Impl* item(int index) const { return mItems[static_cast<std::size_t>(index)]; }
  int count() const { return static_cast<int>(mItems.size()); }
  // Appends and returns the internal element; raises on failure.
  Impl* append() {
    Impl* item = create();
    try {
      mItems.push_back(item);
    } catch (...) {
      destroy(item);
      throw;
    }
    return item;
  }
  // Removes (destroys) the element that is `element`; false when absent.
  bool removeElement(const I* element) {
    for (std::size_t i = 0; i < mItems.size(); ++i)
      if (static_cast<const I*>(mItems[i]) == element) {
        removeObject(static_cast<int>(i));
        return true;
      }
    return false;
  }

private:
  Impl* create() {
    if constexpr (std::is_constructible_v<Impl, CBaseObjectMgr*>)
      return new Impl(static_cast<CBaseObjectMgr*>(this));
    else
      return new Impl();
  }
  static void destroy(Impl* item) { delete item; }

  std::vector<Impl*> mItems;
};

} // namespace TdOrv
