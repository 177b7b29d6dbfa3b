#include "GSOrvFeedback.h"

#include "SaveFailure.h"

namespace VEL {

// Not shown to the user; kept as the cause should the save fail.
bool GSOrvFeedback::message(TdOrv::COrvMgr*, const char* text) {
  if (text != nullptr) noteSaveFailure(text);
  return true;
}

bool GSOrvFeedback::progress(TdOrv::COrvMgr*, int, int) { return true; }

} // namespace VEL
