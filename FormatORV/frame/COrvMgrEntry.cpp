// The static entry points of COrvMgr: versions and the document factory.
#include <exception>

#include "CORV.h"

namespace TdOrv {

EVersionORV COrvMgr::getORVVersion() { return ORV_VERSION_CURRENT; }

EExtendedVersionORV COrvMgr::getExtendedOrvVersion() { return ORV_EXTENDED_VERSION_CURRENT; }

COrvMgr* COrvMgr::newCOrvMgr(EVersionORV version, COrvFeedback* feedback, COrvExtStorage* storage) {
  try {
    return new CORV(version, feedback, storage);
  } catch (const std::exception& error) {
    if (feedback) feedback->message(nullptr, error.what());
  } catch (...) {
  }
  return nullptr;
}

} // namespace TdOrv
