// The boundary of the entities' own persistence operations: putInXML writes
// under the given parent, initWithXML reads the first child element of the
// entity's name under it. Both report any failure (a null parent included)
// under the operation's public name and answer null or false.
#pragma once
#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"

namespace TdOrv {

template <class Write>
TandrelXML::XIXMLElement* guardedPutInXML(IDocument* document, const char* where, TandrelXML::XIXMLElement* parent,
                                          Write write) {
  return guarded<TandrelXML::XIXMLElement*>(document, where, nullptr, [&]() -> TandrelXML::XIXMLElement* {
    if (!parent) raiseNullPointer(nullptr);
    return write(parent);
  });
}

template <class Read>
bool guardedInitWithXML(IDocument* document, const char* where, TandrelXML::XIXMLElement* parent, const char* name,
                        Read read) {
  return guarded(document, where, false, [&]() -> bool {
    if (!parent) raiseNullPointer(nullptr);
    read(CXMLCursor(document, parent).require(name));
    return true;
  });
}

} // namespace TdOrv
