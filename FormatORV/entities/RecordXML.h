// Element writers and readers of embedded records reached through their
// public persistence operations, which report their own failures: a failure
// then ends the enclosing write or read with a plain error without text.
#pragma once
#include "OrvRaise.h"
#include "TandrelXML.h"

namespace TdOrv {

template <class R>
TandrelXML::XIXMLElement* putRecord(R& record, TandrelXML::XIXMLElement* parent) {
  TandrelXML::XIXMLElement* element = record.putInXML(parent);
  if (!element) raiseError(nullptr);
  return element;
}

template <class R>
void initRecord(R& record, TandrelXML::XIXMLElement* parent) {
  if (!record.initWithXML(parent)) raiseError(nullptr);
}

// A record copies its own data element into what it writes: a parent inside
// that element would make the copy grow while it is made.
inline void raiseIfWithin(TandrelXML::XIXMLElement* parent, TandrelXML::XIXMLElement* own) {
  for (TandrelXML::XIXMLElement* at = parent; at; at = at->AsNode()->GetParent())
    if (at == own) raiseAssertion("parent is inside the record's own data");
}

} // namespace TdOrv
