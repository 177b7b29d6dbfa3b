/*
 * Copies colour and flags directly, and passes both XML calls to shared helpers with the document
 * and a method name, ignoring the element given.
 */
#include "CAmbiance.h"

#include "SchemaPending.h"

namespace TdOrv {

void CAmbiance::copyFrom(const CAmbiance& other) {
  mColor = other.mColor;
  mUsed = other.mUsed;
  mUseDefault = other.mUseDefault;
}

TandrelXML::XIXMLElement* CAmbiance::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "COrvAmbient::putInXML");
}

bool CAmbiance::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "COrvAmbient::initWithXML");
}

} // namespace TdOrv
