// The view options of a view or of a kind of view: "Options" (get-or-create
// under the given element) holding the rendering and the compression options.
#pragma once
#include "CXMLCursor.h"
#include "IOrvViewOpt.h"

namespace TdOrv {

// Raises on failure; answers the "Options" element.
TandrelXML::XIXMLElement* putViewOptions(CXMLCursor parent, const IOrvViewOpt& options);
// Reads what the "Options" element under the cursor's element carries.
void readViewOptions(const CXMLCursor& parent, IOrvViewOpt& options);

} // namespace TdOrv
