// Persistence of the entities whose element layouts this build does not
// carry yet: the operation fails through the boundary, so the client
// gets "Exception in <where> : Not available in this build" and a neutral
// result.
#pragma once
#include "Boundary.h"
#include "OrvRaise.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

inline TandrelXML::XIXMLElement* pendingPutInXML(IDocument* document, const char* where) {
  return guarded<TandrelXML::XIXMLElement*>(document, where, nullptr, []() -> TandrelXML::XIXMLElement* {
    raiseError("Not available in this build");
  });
}

inline bool pendingInitWithXML(IDocument* document, const char* where) {
  return guarded(document, where, false, []() -> bool { raiseError("Not available in this build"); });
}

} // namespace TdOrv
