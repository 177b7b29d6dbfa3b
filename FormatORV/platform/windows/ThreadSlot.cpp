// The library's thread-local slot as a Windows TLS index.
#include "OrvPlatform.h"

#include <stdexcept>
#include <windows.h>

namespace TdOrv {
namespace Platform {
namespace {

struct CThreadSlot {
  DWORD index = TLS_OUT_OF_INDEXES;
  CThreadSlot() {
    // Failing here fails the loading of the library.
    index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) throw std::runtime_error("Can't get thread data");
  }
  ~CThreadSlot() { TlsFree(index); }
};

CThreadSlot& slot() {
  static CThreadSlot theSlot;
  return theSlot;
}

// Created at load time, so that a missing slot fails loading, not a later call.
[[maybe_unused]] const CThreadSlot& loadTimeSlot = slot();

} // namespace

void* threadSlotValue() {
  // TlsGetValue reports "no value" through the last error; keep the caller's.
  DWORD saved = GetLastError();
  void* value = TlsGetValue(slot().index);
  SetLastError(saved);
  return value;
}

void setThreadSlotValue(void* value) { TlsSetValue(slot().index, value); }

} // namespace Platform
} // namespace TdOrv
