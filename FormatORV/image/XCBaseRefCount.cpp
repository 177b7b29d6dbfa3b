/*
 * Destruction with references left is reported as a diagnostic, not prevented.
 */
#include "XCBaseRefCount.h"

#include "Diagnostics.h"

namespace Tandrel {

XCBaseRefCount::~XCBaseRefCount() {
  if (mRefCount.load() != 0)
    TdOrv::emitDiagnostic(0, "XCBaseRefCount::~XCBaseRefCount - Deleting object before mRefCount reach 0");
}

} // namespace Tandrel
