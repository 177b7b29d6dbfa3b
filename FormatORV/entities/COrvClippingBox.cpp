/*
 * Copies a view's clipping box as plain values, without ordering the corners: a minimum above its
 * maximum arrives just as it was stored.
 */
#include "COrvClippingBox.h"

#include "SchemaPending.h"

namespace TdOrv {

void COrvClippingBox::copyFrom(const COrvClippingBox& other) {
  mMinimum = other.mMinimum;
  mMaximum = other.mMaximum;
  mVisible = other.mVisible;
  mActive = other.mActive;
}

TandrelXML::XIXMLElement* COrvClippingBox::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvClippingBox::putInXML");
}

bool COrvClippingBox::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvClippingBox::initWithXML");
}

} // namespace TdOrv
