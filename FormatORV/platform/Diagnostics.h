// The per-thread diagnostic channel: reference-counted objects and the XML
// toolkit send texts here that have nowhere else to go (destructors).
#pragma once

namespace TdOrv {

class IDiagnosticSink {
public:
  virtual void report(int level, const char* text) = 0;
protected:
  ~IDiagnosticSink() = default;
};

// Sends a text to the calling thread's sink, else to the default sink, else
// nowhere. Never throws.
void emitDiagnostic(int level, const char* text);

// printf-style form, formatted into 2048 bytes.
void emitDiagnosticf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs a sink for the calling thread (and optionally as the process-wide
// default) for its own lifetime, restoring the previous ones afterwards.
class CScopedDiagnosticSink {
public:
  explicit CScopedDiagnosticSink(IDiagnosticSink* sink, bool alsoDefault = false);
  ~CScopedDiagnosticSink();
  CScopedDiagnosticSink(const CScopedDiagnosticSink&) = delete;
  CScopedDiagnosticSink& operator=(const CScopedDiagnosticSink&) = delete;
private:
  IDiagnosticSink* mPreviousThread;
  IDiagnosticSink* mPreviousDefault;
  bool mAlsoDefault;
};

} // namespace TdOrv
