#include "COrvLensFlare.h"

#include <cstring>

namespace TdOrv {

int COrvLensFlare::typeOfLabel(const char* label) {
  if (!label) return -1;
  for (int i = 0; i < 4; ++i)
    if (std::strcmp(label, kTypeLabels[i]) == 0) return i;
  // Older documents call the first kind "Standard".
  if (std::strcmp(label, kStandardLabel) == 0) return 0;
  return -1;
}

TandrelXML::XIXMLElement* COrvLensFlare::writeXML(CXMLCursor parent) const {
  CXMLCursor flare = parent.at(parent.add("Lens.Flare"));
  flare.putBool("Used", mUsed);
  flare.putLabel("Type", mType, Labels::kLensFlareType);
  flare.putDouble("Size", mSize);
  flare.putDouble("Intensity", mIntensity);
  return flare.element();
}

void COrvLensFlare::readXML(const CXMLCursor& element) {
  setUsed(element.getBool("Used"));
  setType(element.getLabel("Type", Labels::kLensFlareType));
  setSize(element.getDouble("Size"));
  double intensity;
  if (element.findDouble("Intensity", intensity)) setIntensity(intensity);
}

void COrvLensFlare::copyFrom(const COrvLensFlare& other) {
  mUsed = other.mUsed;
  mType = other.mType;
  mSize = other.mSize;
  mIntensity = other.mIntensity;
}

} // namespace TdOrv
