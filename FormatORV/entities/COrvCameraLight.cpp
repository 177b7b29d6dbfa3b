/*
 * Copies a camera light and carries its used flag, colour and power to and from XML. Both
 * interface XML calls go through the shared guards and work with the element named by
 * elementName(), so the radiosity flag decides which element is written or read. The flag itself
 * isn't among the written values.
 */
#include "COrvCameraLight.h"

#include "SchemaGuard.h"

namespace TdOrv {

void COrvCameraLight::copyFrom(const COrvCameraLight& other) {
  mUsed = other.mUsed;
  mColor = other.mColor;
  mPower = other.mPower;
}

TandrelXML::XIXMLElement* COrvCameraLight::writeXML(CXMLCursor parent) const {
  CXMLCursor light = parent.at(parent.add(elementName()));
  light.putBool("Used", mUsed);
  light.putColor("Color", mColor);
  light.putDouble("Power", mPower);
  return light.element();
}

void COrvCameraLight::readXML(const CXMLCursor& light) {
  setUsed(light.getBool("Used"));
  setColor(light.getColor("Color"));
  setPower(light.getDouble("Power"));
}

TandrelXML::XIXMLElement* COrvCameraLight::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "IOrvCameraLight::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool COrvCameraLight::initWithXML(TandrelXML::XIXMLElement* parent) {
  // A light with the flag set asks for "Radiosity.Light", so the flag must be right before
  // reading.
  return guardedInitWithXML(mDocument, "IOrvCameraLight::initWithXML", parent, elementName(),
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
