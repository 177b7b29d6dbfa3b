// The "View.Info" element every view carries (camera, camera path and the
// other kinds of view): its identity, light groups, heliodon name and
// environment records. The views call these two and never write the
// element's content themselves.
#pragma once
#include "COrvViewInfo.h"
#include "CXMLCursor.h"

namespace TdOrv {

// Adds "View.Info" under the cursor's element; raises on failure.
TandrelXML::XIXMLElement* putViewInfo(CXMLCursor owner, const COrvViewInfo& info);
// Reads the record from a "View.Info" element; raises on failure.
void readViewInfo(const CXMLCursor& element, COrvViewInfo& info);

} // namespace TdOrv
