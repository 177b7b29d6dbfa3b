/*
 * Copies a camera light's settings; plain member assignment needs no self-copy check, and the flag
 * behind elementName() is left alone.
 */
#include "COrvCameraLight.h"

#include "SchemaPending.h"

namespace TdOrv {

void COrvCameraLight::copyFrom(const COrvCameraLight& other) {
  mUsed = other.mUsed;
  mColor = other.mColor;
  mPower = other.mPower;
}

TandrelXML::XIXMLElement* COrvCameraLight::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvCameraLight::putInXML");
}

bool COrvCameraLight::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvCameraLight::initWithXML");
}

} // namespace TdOrv
