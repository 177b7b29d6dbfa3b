/*
 * Swaps a SIGINT handler in for the life of a scope and puts the earlier one back at the end. The
 * handler and interrupted() share one flag, which is never cleared, so a later scope still reports
 * an earlier SIGINT.
 */
#include "CInterruptScope.h"

#include <csignal>
#include <cstring>

namespace orvtool {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void onInterrupt(int) {
  // The default action comes back first, so that the raise ends the program instead of calling
  // this handler again.
  if (gInterrupted) {
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
    return;
  }
  gInterrupted = 1;
}

} // namespace

#if defined(_WIN32)
CInterruptScope::CInterruptScope() : mPrevious(SIG_DFL), mInstalled(false) {
  mPrevious = std::signal(SIGINT, onInterrupt);
  if (mPrevious == SIG_ERR) return;
  // signal() tells the earlier handler only by replacing it, so an ignored SIGINT is set back
  // here.
  if (mPrevious == SIG_IGN) {
    std::signal(SIGINT, SIG_IGN);
    return;
  }
  mInstalled = true;
}

CInterruptScope::~CInterruptScope() {
  if (mInstalled) std::signal(SIGINT, mPrevious);
}
#else
CInterruptScope::CInterruptScope() : mInstalled(false) {
  std::memset(&mPrevious, 0, sizeof mPrevious);
  if (sigaction(SIGINT, nullptr, &mPrevious) != 0 || mPrevious.sa_handler == SIG_IGN) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // reads go on; the next progress call cancels
  mInstalled = sigaction(SIGINT, &action, nullptr) == 0;
}

CInterruptScope::~CInterruptScope() {
  if (mInstalled) sigaction(SIGINT, &mPrevious, nullptr);
}
#endif

bool CInterruptScope::interrupted() { return gInterrupted != 0; }

} // namespace orvtool
