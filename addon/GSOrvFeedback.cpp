/*
 * Ignores messages and progress reports alike, answering true to both.
 */
#include "GSOrvFeedback.h"

namespace VEL {

bool GSOrvFeedback::message(TdOrv::COrvMgr*, const char*) { return true; }

bool GSOrvFeedback::progress(TdOrv::COrvMgr*, int, int) { return true; }

} // namespace VEL
