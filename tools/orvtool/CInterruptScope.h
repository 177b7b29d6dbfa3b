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
  struct sigaction mPrevious;
  bool mInstalled;
};

} // namespace orvtool
