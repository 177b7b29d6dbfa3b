// A check shared by the records that copy a data element of their own into
// what they write.
#pragma once
#include "OrvRaise.h"
#include "TandrelXML.h"

namespace TdOrv {

// A record copies its own data element into what it writes: a parent inside
// that element would make the copy grow while it is made.
inline void raiseIfWithin(TandrelXML::XIXMLElement* parent, TandrelXML::XIXMLElement* own) {
  for (TandrelXML::XIXMLElement* at = parent; at; at = at->AsNode()->GetParent())
    if (at == own) raiseAssertion("parent is inside the record's own data");
}

} // namespace TdOrv
