// Helpers of the delegates, which edit their data element in place: an item
// written again replaces the one before it.
#pragma once
#include "CXMLCursor.h"
#include "OrvLabels.h"

namespace TdOrv {

// Deletes the label attribute N of the current element, then adds it again.
inline void replaceLabel(CXMLCursor& out, const char* name, int value, const OrvLabel* table) {
  while (TandrelXML::XIXMLAttribute* old = out.findAttribute(name)) {
    out.element()->RemoveAttribute(old);
    old->Delete();
  }
  out.putLabel(name, value, table);
}

} // namespace TdOrv
