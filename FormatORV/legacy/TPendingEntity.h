// A collection entry that a record reader fills and that stays only when the record is read whole.
#pragma once
#include <utility>

#include "TObjectMgr.h"

namespace TdOrv {

// Appends an entity to a collection for a record reader to fill; unless the
// record is committed, the entity leaves the collection again and is released.
template <class Impl, class I>
class TPendingEntity {
public:
  explicit TPendingEntity(TObjectMgr<Impl, I>& list) : mList(list), mItem(list.append()) {}
  ~TPendingEntity() {
    if (mItem) mList.removeElement(mItem);
  }
  TPendingEntity(const TPendingEntity&) = delete;
  TPendingEntity& operator=(const TPendingEntity&) = delete;
  Impl* get() const { return mItem; }
  Impl* operator->() const { return mItem; }
  Impl* commit() { return std::exchange(mItem, nullptr); }

private:
  TObjectMgr<Impl, I>& mList;
  Impl* mItem;
};

} // namespace TdOrv
