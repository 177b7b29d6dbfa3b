// The diagnostic channel: the thread's sink lives in the platform's thread slot.
#include "Diagnostics.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "OrvPlatform.h"

namespace TdOrv {
namespace {

// Holds no state of its own: each copy reaches the same per-thread value, which is why slot() can
// return a fresh one.
struct CThreadSinkSlot {
  IDiagnosticSink* get() const { return static_cast<IDiagnosticSink*>(Platform::threadSlotValue()); }
  void set(IDiagnosticSink* sink) const { Platform::setThreadSlotValue(sink); }
};

CThreadSinkSlot slot() { return CThreadSinkSlot(); }

std::atomic<IDiagnosticSink*> defaultSink{nullptr};

} // namespace

void emitDiagnostic(int level, const char* text) {
  IDiagnosticSink* sink = slot().get();
  if (!sink) sink = defaultSink.load();
  if (!sink) return;
  // Destructors report through here, so an exception from a sink is dropped.
  try {
    sink->report(level, text ? text : "");
  } catch (...) {
  }
}

void emitDiagnosticf(int level, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 2047 characters plus the terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  emitDiagnostic(level, buffer);
}

CScopedDiagnosticSink::CScopedDiagnosticSink(IDiagnosticSink* sink, bool alsoDefault)
    : mPreviousThread(slot().get()), mPreviousDefault(defaultSink.load()), mAlsoDefault(alsoDefault) {
  // The initializers have already saved the old sinks. A null sink makes this thread fall back to
  // the default.
  slot().set(sink);
  if (alsoDefault) defaultSink.store(sink);
}

// Scopes must end in reverse order and on the thread that opened them, since the slot restored is
// the calling thread's.
CScopedDiagnosticSink::~CScopedDiagnosticSink() {
  slot().set(mPreviousThread);
  if (mAlsoDefault) defaultSink.store(mPreviousDefault);
}

} // namespace TdOrv
