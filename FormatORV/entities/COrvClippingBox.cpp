/*
 * Copies a clipping box and carries its two corners and two flags to and from a "Clipping.Box"
 * element. The interface XML calls leave failures to the shared guards and pass them writeXML or
 * readXML as the work to do.
 */
#include "COrvClippingBox.h"

#include "SchemaGuard.h"

namespace TdOrv {

void COrvClippingBox::copyFrom(const COrvClippingBox& other) {
  mMinimum = other.mMinimum;
  mMaximum = other.mMaximum;
  mVisible = other.mVisible;
  mActive = other.mActive;
}

TandrelXML::XIXMLElement* COrvClippingBox::writeXML(CXMLCursor parent) const {
  CXMLCursor box = parent.at(parent.add("Clipping.Box"));
  box.putVector("Minimum", mMinimum);
  box.putVector("Maximum", mMaximum);
  box.putBool("Visible", mVisible);
  box.putBool("Active", mActive);
  return box.element();
}

void COrvClippingBox::readXML(const CXMLCursor& box) {
  // Each value is set as soon as it is read, so a failure on a later item leaves the earlier ones
  // changed.
  setMinimum(box.getVector("Minimum"));
  setMaximum(box.getVector("Maximum"));
  setVisible(box.getBool("Visible"));
  setActive(box.getBool("Active"));
}

TandrelXML::XIXMLElement* COrvClippingBox::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "IOrvClippingBox::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool COrvClippingBox::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(mDocument, "IOrvClippingBox::initWithXML", parent, "Clipping.Box",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
