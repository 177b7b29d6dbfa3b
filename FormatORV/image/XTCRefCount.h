// Implements AddRef and Release of an interface with an XCBaseRefCount.
#pragma once
#include "XCBaseRefCount.h"

namespace Tandrel {

template <class I>
class XTCRefCount : public I {
public:
  XTCRefCount() = default;
  virtual ~XTCRefCount() = default;
  XTCRefCount(const XTCRefCount&) = delete;
  XTCRefCount& operator=(const XTCRefCount&) = delete;

  unsigned int AddRef() override { return mRef.mRefCount.fetch_add(1) + 1; }

  unsigned int Release() override {
    // A release of an object nobody has counted yet (a fresh object handed
    // straight to Release) destroys it instead of wrapping the count.
    std::uint32_t current = mRef.mRefCount.load();
    while (current != 0 && !mRef.mRefCount.compare_exchange_weak(current, current - 1)) {
    }
    if (current <= 1) {
      delete this;
      return 0;
    }
    return current - 1;
  }

  // The current count, for diagnostics and tests.
  unsigned int GetRefCount() const { return mRef.mRefCount.load(); }

private:
  XCBaseRefCount mRef;
};

} // namespace Tandrel
