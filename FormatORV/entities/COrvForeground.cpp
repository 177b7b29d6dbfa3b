#include "COrvForeground.h"

#include "SchemaGuard.h"

namespace TdOrv {

void COrvForeground::copyFrom(const COrvForeground& other) {
  mURL = other.mURL;
  mPositionX = other.mPositionX;
  mPositionY = other.mPositionY;
}

TandrelXML::XIXMLElement* COrvForeground::writeXML(CXMLCursor parent) const {
  CXMLCursor foreground = parent.at(parent.add("Foregroung"));
  foreground.putText("URL", mURL.c_str());
  foreground.putInt("Position.X", mPositionX);
  foreground.putInt("Position.Y", mPositionY);
  return foreground.element();
}

void COrvForeground::readXML(const CXMLCursor& foreground) {
  setURL(foreground.getTextOrEmpty("URL"));
  setPositionX(foreground.getInt("Position.X"));
  setPositionY(foreground.getInt("Position.Y"));
}

TandrelXML::XIXMLElement* COrvForeground::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "IOrvForeground::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool COrvForeground::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(mDocument, "IOrvForeground::initWithXML", parent, "Foregroung",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
