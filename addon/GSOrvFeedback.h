// VEL::GSOrvFeedback: the feedback the native export hands to its document.
// The export reports its own failures; the library's messages are not shown
// (the first is kept as the cause of a failing save, see SaveFailure.h),
// and the library is never asked to stop (cancelling goes through the
// external storage).
#pragma once
#include "COrvFeedback.h"

namespace VEL {

class GSOrvFeedback : public TdOrv::COrvFeedback {
public:
  bool message(TdOrv::COrvMgr* document, const char* text) override;
  bool progress(TdOrv::COrvMgr* document, int value, int maximum) override;
};

} // namespace VEL
