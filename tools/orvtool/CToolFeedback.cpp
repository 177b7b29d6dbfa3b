/*
 * Turns the library's callbacks into lines on standard error and passes an interruption back
 * through the return value of progress. The progress line is redrawn in place, so message and the
 * destructor erase it through endProgress before other text can land on it.
 */
#include "CToolFeedback.h"

#include <unistd.h>

#include <cstdio>

#include "CInterruptScope.h"
#include "Report.h"

namespace orvtool {

CToolFeedback::CToolFeedback(std::string subject, bool showProgress)
    : mSubject(std::move(subject)),
      mShowProgress(showProgress),
      mLineDrawn(false),
      mCancelled(false),
      mLastPercent(-1),
      mMessages(0) {}

CToolFeedback::~CToolFeedback() { endProgress(); }

bool CToolFeedback::stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void CToolFeedback::endProgress() {
  if (!mLineDrawn) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  mLineDrawn = false;
  // No clamped percentage equals -1, so the next progress call draws again even at the same value.
  mLastPercent = -1;
}

bool CToolFeedback::message(TdOrv::COrvMgr*, const char* text) {
  endProgress();
  ++mMessages;
  report(mSubject, text ? text : "");
  return true;
}

bool CToolFeedback::progress(TdOrv::COrvMgr*, int value, int max) {
  if (CInterruptScope::interrupted()) {
    mCancelled = true;
    return false;
  }
  if (!mShowProgress || max <= 0) return true;
  // Widened before multiplying: 30000000 of 40000000 gives 75, though the product exceeds a 32-bit
  // int.
  long long percent = static_cast<long long>(value) * 100 / max;
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  if (percent != mLastPercent) {
    mLastPercent = static_cast<int>(percent);
    std::fprintf(stderr, "\rorvtool: %s: reading %3d%%", mSubject.c_str(), mLastPercent);
    std::fflush(stderr);
    mLineDrawn = true;
  }
  return true;
}

} // namespace orvtool
