// The format check and the preview reader of streams.
#include "COrvMgr.h"

namespace TdOrv {

bool COrvMgr::checkFormat(COrvStream*, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  return false;
}

IOrvImage* COrvMgr::readPreviewImage(COrvStream*) { return nullptr; }

} // namespace TdOrv
