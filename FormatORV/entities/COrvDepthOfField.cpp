/*
 * Copies depth of field settings between views.
 */
#include "COrvDepthOfField.h"

#include "SchemaPending.h"

namespace TdOrv {

// The values are taken even when mUsed is false, so switching the record on later finds the
// source's settings.
void COrvDepthOfField::copyFrom(const COrvDepthOfField& other) {
  mUsed = other.mUsed;
  mType = other.mType;
  mClearnessPoint = other.mClearnessPoint;
  mClearnessDistInv = other.mClearnessDistInv;
  mClearnessSizeInv = other.mClearnessSizeInv;
}

TandrelXML::XIXMLElement* COrvDepthOfField::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvDepthOfField::putInXML");
}

bool COrvDepthOfField::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvDepthOfField::initWithXML");
}

} // namespace TdOrv
