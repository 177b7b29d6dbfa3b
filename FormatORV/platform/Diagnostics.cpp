// Thread-local diagnostic slot, allocated when the library is loaded.
#include "Diagnostics.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <pthread.h>
#include <stdexcept>

namespace TdOrv {
namespace {

struct CThreadSlot {
  pthread_key_t key{};
  CThreadSlot() {
    // Failing here fails the loading of the library.
    if (pthread_key_create(&key, nullptr) != 0) throw std::runtime_error("Can't get thread data");
  }
  ~CThreadSlot() { pthread_key_delete(key); }
  IDiagnosticSink* get() const { return static_cast<IDiagnosticSink*>(pthread_getspecific(key)); }
  void set(IDiagnosticSink* sink) const { pthread_setspecific(key, sink); }
};

CThreadSlot& slot() {
  static CThreadSlot theSlot;
  return theSlot;
}

// Created at load time, so that a missing slot fails loading, not a later call.
[[maybe_unused]] const CThreadSlot& loadTimeSlot = slot();

std::atomic<IDiagnosticSink*> defaultSink{nullptr};

} // namespace

void emitDiagnostic(int level, const char* text) {
  IDiagnosticSink* sink = slot().get();
  if (!sink) sink = defaultSink.load();
  if (!sink) return;
  try {
    sink->report(level, text ? text : "");
  } catch (...) {
  }
}

void emitDiagnosticf(int level, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  emitDiagnostic(level, buffer);
}

CScopedDiagnosticSink::CScopedDiagnosticSink(IDiagnosticSink* sink, bool alsoDefault)
    : mPreviousThread(slot().get()), mPreviousDefault(defaultSink.load()), mAlsoDefault(alsoDefault) {
  slot().set(sink);
  if (alsoDefault) defaultSink.store(sink);
}

CScopedDiagnosticSink::~CScopedDiagnosticSink() {
  slot().set(mPreviousThread);
  if (mAlsoDefault) defaultSink.store(mPreviousDefault);
}

} // namespace TdOrv
