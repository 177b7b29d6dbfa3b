// The feedback orvtool gives the library: every message goes to standard
// error under the name of the file it concerns; progress is drawn on standard
// error only when that is a terminal; after Ctrl-C progress answers false,
// which cancels the running read.
#pragma once
#include <string>

#include "COrvFeedback.h"

namespace orvtool {

class CToolFeedback : public TdOrv::COrvFeedback {
public:
  CToolFeedback(std::string subject, bool showProgress);
  ~CToolFeedback() override;

  bool message(TdOrv::COrvMgr* document, const char* text) override;
  bool progress(TdOrv::COrvMgr* document, int value, int max) override;

  // Removes the progress line, if one is drawn.
  void endProgress();
  // True when progress answered false because of Ctrl-C.
  bool cancelled() const { return mCancelled; }
  int messageCount() const { return mMessages; }

  static bool stderrIsTerminal();

private:
  std::string mSubject;
  bool mShowProgress;
  bool mLineDrawn;
  bool mCancelled;
  int mLastPercent;
  int mMessages;
};

} // namespace orvtool
