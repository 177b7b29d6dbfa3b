/*
 * Stores a sky light as a Sky.Light element with its use flag, factor and colour, reads the same
 * three values back, and copies them between records.
 */
#include "CSkylight.h"

namespace TdOrv {

TandrelXML::XIXMLElement* CSkylight::writeXML(CXMLCursor parent) const {
  CXMLCursor sky = parent.at(parent.add("Sky.Light"));
  sky.putBool("Used", mUsed);
  sky.putDouble("Factor", mFactor);
  sky.putColor("Color", mColor);
  return sky.element();
}

void CSkylight::readXML(const CXMLCursor& sky) {
  setUsed(sky.getBool("Used"));
  setFactor(sky.getDouble("Factor"));
  setColor(sky.getColor("Color"));
}

void CSkylight::copyFrom(const CSkylight& other) {
  mUsed = other.mUsed;
  mFactor = other.mFactor;
  mColor = other.mColor;
}

} // namespace TdOrv
