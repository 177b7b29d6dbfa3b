// Ctrl-C while a document is read. Inside the scope the first SIGINT only sets
// a flag, which the feedback's progress answers with false so that the library
// ends the read cleanly; a second SIGINT ends the program at once. A program
// started with SIGINT ignored keeps ignoring it.
#pragma once
#include <signal.h>

namespace orvtool {

class CInterruptScope {
public:
  CInterruptScope();
  ~CInterruptScope();
  CInterruptScope(const CInterruptScope&) = delete;
  CInterruptScope& operator=(const CInterruptScope&) = delete;

  // True once SIGINT arrived (since the program started).
  static bool interrupted();

private:
#if defined(_WIN32)
  void (*mPrevious)(int);  // Windows has signal() only
#else
  struct sigaction mPrevious;
#endif
  bool mInstalled;
};

} // namespace orvtool
