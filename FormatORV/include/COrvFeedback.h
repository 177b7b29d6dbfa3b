// Implemented by the client: receives the library's messages and progress.
#pragma once

namespace TdOrv {

class COrvMgr;

class COrvFeedback {
public:
  // Every report of the library; document is null when none exists yet.
  // The text is valid only during the call; the result is ignored.
  virtual bool message(COrvMgr* document, const char* text) = 0;
  // Progress of a long read or write; answering false cancels it.
  virtual bool progress(COrvMgr* document, int value, int max) = 0;
  virtual ~COrvFeedback() {}
};

} // namespace TdOrv
