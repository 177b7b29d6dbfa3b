// The library's thread-local slot as a POSIX thread key.
#include "OrvPlatform.h"

#include <pthread.h>
#include <stdexcept>

namespace TdOrv {
namespace Platform {
namespace {

struct CThreadSlot {
  pthread_key_t key{};
  CThreadSlot() {
    // Failing here fails the loading of the library.
    if (pthread_key_create(&key, nullptr) != 0) throw std::runtime_error("Can't get thread data");
  }
  ~CThreadSlot() { pthread_key_delete(key); }
};

CThreadSlot& slot() {
  static CThreadSlot theSlot;
  return theSlot;
}

// Created at load time, so that a missing slot fails loading, not a later call.
[[maybe_unused]] const CThreadSlot& loadTimeSlot = slot();

} // namespace

void* threadSlotValue() { return pthread_getspecific(slot().key); }

void setThreadSlotValue(void* value) { pthread_setspecific(slot().key, value); }

} // namespace Platform
} // namespace TdOrv
