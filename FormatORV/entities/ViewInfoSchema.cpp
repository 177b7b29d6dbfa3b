/*
 * Passes a view's information record on to its own XML writer and reader, unwrapping the cursors.
 */
#include "ViewInfoSchema.h"

namespace TdOrv {

TandrelXML::XIXMLElement* putViewInfo(CXMLCursor owner, const COrvViewInfo& info) {
  return info.writeXML(owner.element());
}

void readViewInfo(const CXMLCursor& element, COrvViewInfo& info) { info.readXML(element.element()); }

} // namespace TdOrv
