/*
 * Stores two corner points as vectors under one element and reads them back by the same names.
 */
#include "BoundingBoxSchema.h"

namespace TdOrv {

TandrelXML::XIXMLElement* putBoundingBox(CXMLCursor parent, const COrvVector& minimum, const COrvVector& maximum) {
  CXMLCursor box = parent.at(parent.add("Bounding.Box"));
  box.putVector("Min.Point", minimum);
  box.putVector("Max.Point", maximum);
  return box.element();
}

bool findBoundingBox(const CXMLCursor& parent, COrvVector& minimum, COrvVector& maximum) {
  TandrelXML::XIXMLElement* element = parent.find("Bounding.Box");
  if (!element) return false;
  CXMLCursor box = parent.at(element);
  // Both corners go into locals first, because a raise on the second must not leave the caller
  // with a mixed pair.
  COrvVector low = box.getVector("Min.Point");
  COrvVector high = box.getVector("Max.Point");
  minimum = low;
  maximum = high;
  return true;
}

} // namespace TdOrv
