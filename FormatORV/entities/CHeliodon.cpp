/*
 * Guards a sun setting's blur level and colour indexes, and moves the setting to and from a
 * "Heliodon" element. A refused value is reported to the document and the old state stays, whereas
 * the XML reader and writer raise their errors. The public XML calls run that reader and writer
 * inside shared guards, giving them a cursor made from the document and the element.
 */
#include "CHeliodon.h"

#include "OrvRaise.h"
#include "SchemaGuard.h"

namespace TdOrv {

CHeliodon::CHeliodon(CBaseObjectMgr* parent)
    : mParent(parent),
      mColors{COrvColor(200, 182, 90), COrvColor(230, 230, 225), COrvColor(255, 255, 255),
              COrvColor(222, 222, 130), COrvColor(212, 135, 80)} {}

// Without a collection there is no document to tell, and the text is dropped.
void CHeliodon::report(const char* text) const {
  if (IDocument* owner = document()) owner->message(text);
}

// A blur level out of range is refused rather than clipped.
void CHeliodon::setShadowBlur(int blur) {
  // Both ends are valid: 0 and 13 are stored, while -1 or 14 leaves the previous level in place.
  if (blur < 0 || blur > kMaxShadowBlur) {
    report("COrvHeliodon::setShadowBlur: invalid blur level");
    return;
  }
  mShadowBlur = blur;
}

// A bad index still yields a usable pointer, that of the first colour, so the result is not null.
// A negative argument converts to a large unsigned number and is caught by the same test.
const COrvColor* CHeliodon::getColor(unsigned index) const {
  if (index >= kColorCount) {
    report("COrvHeliodon::getColor: bad index");
    return &mColors[0];
  }
  return &mColors[index];
}

void CHeliodon::setColor(unsigned index, const COrvColor& color) {
  if (index >= kColorCount) {
    report("COrvHeliodon::setColor: bad index");
    return;
  }
  mColors[index] = color;
}

TandrelXML::XIXMLElement* CHeliodon::writeXML(CXMLCursor parent) const {
  CXMLCursor sun = parent.at(parent.add("Heliodon"));
  sun.putBool("Active", mActive);
  sun.putTime("Time", mTime);
  sun.putPlace("Place", mPlace);
  sun.putDouble("Sunshine", mSunshine);
  sun.putDouble("North.Angle", mNorthAngle);
  sun.putBool("Shadow", mShadow);
  sun.putDouble("Shadow.Power", mShadowPower);
  sun.putInt("Sun.Blur", mShadowBlur);
  sun.putBool("Global.Illumination", mGlobalIllumination);
  sun.putDouble("Global.Illumination.Power", mGlobalIlluminationPower);
  sun.putInt("Global.Illumination.Quality", mGlobalIlluminationQuality);
  sun.putString("Name", mName.c_str());
  mLensFlare.writeXML(sun);
  sun.putBool("Colored", mColored);
  CXMLCursor colors = sun.at(sun.add("Colors"));
  // The elements carry no index; readXML relies on their order among the "Sun.Color" siblings.
  for (const COrvColor& color : mColors) colors.putColor("Sun.Color", color);
  sun.putBool("Radiosity", mRadiosity);
  mSkyLight.writeXML(sun);
  return sun.element();
}

void CHeliodon::readXML(const CXMLCursor& sun) {
  setActive(sun.getBool("Active"));
  sun.getTime("Time", mTime);
  sun.getPlace("Place", mPlace);
  setSunshine(sun.getDouble("Sunshine"));
  setNorthAngle(sun.getDouble("North.Angle"));
  setShadow(sun.getBool("Shadow"));
  setShadowPower(sun.getDouble("Shadow.Power"));
  // An invalid level in the element is reported and skipped, and reading goes on with the blur the
  // heliodon had before.
  setShadowBlur(sun.getInt("Sun.Blur"));
  setGlobalIllumination(sun.getBool("Global.Illumination"));
  setGlobalIlluminationPower(sun.getDouble("Global.Illumination.Power"));
  setGlobalIlluminationQuality(sun.getInt("Global.Illumination.Quality"));
  // Older files have none of the named sun's settings.
  const char* name;
  if (sun.findString("Name", name)) {
    setName(name);
    mLensFlare.readXML(sun.at(sun.require("Lens.Flare")));
    setColored(sun.getBool("Colored"));
    CXMLCursor colors = sun.at(sun.require("Colors"));
    TandrelXML::XIXMLElement* color = colors.require("Sun.Color");
    for (unsigned i = 0; i < kColorCount; ++i) {
      // Tested before use and not after the step below, since stepping past the fifth colour may
      // rightly give null. With three colours in the element, indexes 0 to 2 are replaced and
      // index 3 raises; a sixth colour is ignored.
      if (!color) raiseNullPointer(nullptr);
      mColors[i] = colors.colorOf(color);
      color = color->GetNextSameName();
    }
  }
  setRadiosity(sun.getBool("Radiosity"));
  // Optional even in a named heliodon: without the element the current sky light stays as it is.
  if (TandrelXML::XIXMLElement* sky = sun.find("Sky.Light")) mSkyLight.readXML(sun.at(sky));
}

TandrelXML::XIXMLElement* CHeliodon::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "COrvHeliodon::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool CHeliodon::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "COrvHeliodon::initWithXML", parent, "Heliodon",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
