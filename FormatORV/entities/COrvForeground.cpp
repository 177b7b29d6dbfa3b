/*
 * Copies a view's foreground record; the URL is copied as text, so later changes to either record
 * leave the other's alone.
 */
#include "COrvForeground.h"

#include "SchemaPending.h"

namespace TdOrv {

void COrvForeground::copyFrom(const COrvForeground& other) {
  mURL = other.mURL;
  mPositionX = other.mPositionX;
  mPositionY = other.mPositionY;
}

TandrelXML::XIXMLElement* COrvForeground::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvForeground::putInXML");
}

bool COrvForeground::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvForeground::initWithXML");
}

} // namespace TdOrv
