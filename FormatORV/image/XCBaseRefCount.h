// The counter behind every reference-counted toolkit object. It is changed
// atomically, so objects may be shared between threads.
#pragma once
#include <atomic>
#include <cstdint>

namespace Tandrel {

class XCBaseRefCount {
public:
  XCBaseRefCount() : mRefCount(0) {}
  // Reports (level 0) an object destroyed while references remain.
  ~XCBaseRefCount();
  XCBaseRefCount(const XCBaseRefCount&) = delete;
  XCBaseRefCount& operator=(const XCBaseRefCount&) = delete;

  std::atomic<std::uint32_t> mRefCount;
};

} // namespace Tandrel
