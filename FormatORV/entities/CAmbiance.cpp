/*
 * Writes and reads a light's colour and two switches as one element, shifting the colour bytes on
 * the way. The public putInXML and initWithXML run writeXML and readXML inside guards that receive
 * the document and the operation's name, whereas direct callers of the latter two meet a raise
 * themselves.
 */
#include "CAmbiance.h"

#include "SchemaGuard.h"

namespace TdOrv {

void CAmbiance::copyFrom(const CAmbiance& other) {
  mColor = other.mColor;
  mUsed = other.mUsed;
  mUseDefault = other.mUseDefault;
}

namespace {

// The file keeps each colour byte offset by 128.
COrvColor shifted(const COrvColor& color) {
  // Adding 128 modulo 256 twice gives the starting byte, so one function serves both directions:
  // 37 is written as 165, and 165 + 128 = 293 wraps back to 37.
  return COrvColor(static_cast<std::uint8_t>(color.red + 128), static_cast<std::uint8_t>(color.green + 128),
                   static_cast<std::uint8_t>(color.blue + 128));
}

} // namespace

TandrelXML::XIXMLElement* CAmbiance::writeXML(CXMLCursor parent) const {
  CXMLCursor ambient = parent.at(parent.replace("Ambient"));
  ambient.putBool("Used", mUsed);
  ambient.putColor("Color", shifted(mColor));
  ambient.putBool("Use.Default", mUseDefault);
  return ambient.element();
}

void CAmbiance::readXML(const CXMLCursor& ambient) {
  // Values are set one at a time, so a failure midway keeps those already read.
  setUsed(ambient.getBool("Used"));
  setColor(shifted(ambient.getColor("Color")));
  setUseDefault(ambient.getBool("Use.Default"));
}

TandrelXML::XIXMLElement* CAmbiance::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "COrvAmbient::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool CAmbiance::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(mDocument, "COrvAmbient::initWithXML", parent, "Ambient",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
