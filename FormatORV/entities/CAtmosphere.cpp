/*
 * Clips and stores fog values and converts them to and from one element. The setters hold the
 * range rules, which apply only with a document attached, and readXML goes through them, so values
 * from a file are treated like those from a caller. copyFrom and writeXML use the fields as they
 * stand.
 */
#include "CAtmosphere.h"

#include "ClipMessage.h"
#include "SchemaGuard.h"

namespace TdOrv {

// The three density setters share this, each passing its own field and the name to report.
void CAtmosphere::setDensity(double& field, double density, const char* method) {
  field = density;
  // Without a document the raw value stored above stays, so 1.5 remains 1.5.
  if (!mDocument) return;
  // Not a number is out of range too and takes the lower bound.
  if (!(density >= 0 && density <= 1)) {
    // With a document, 1.7 becomes 1 and -0.2 becomes 0.
    field = density > 1 ? 1.0 : 0.0;
    reportClipped(mDocument, method);
  }
}

void CAtmosphere::setHighDensity(double density) { setDensity(mHighDensity, density, "setHighDensity"); }
void CAtmosphere::setMediumDensity(double density) { setDensity(mMediumDensity, density, "setMediumDensity"); }
void CAtmosphere::setLowDensity(double density) { setDensity(mLowDensity, density, "setLowDensity"); }

void CAtmosphere::setScale(double scale) {
  mScale = scale;
  // The comparison is negated because scale < 0 would be false for not a number and let it
  // through. There is no upper limit.
  if (mDocument && !(scale >= 0)) {
    mScale = 0;
    reportClipped(mDocument, "setScale");
  }
}

// A negative far distance means "none" and is stored as 0 without a message.
// Here and in the other setters not a number counts as negative.
void CAtmosphere::setDistanceMaximum(double distance) {
  mDistanceMaximum = (mDocument && !(distance >= 0)) ? 0.0 : distance;
}

void CAtmosphere::setNoise(double noise) {
  mNoise = noise;
  // The same rule as for the scale: with a document -3 becomes 0 and is reported, while large
  // values pass.
  if (mDocument && !(noise >= 0)) {
    mNoise = 0;
    reportClipped(mDocument, "setNoise");
  }
}

// Bypasses the setters, so nothing is clipped or reported, even when the source has no document
// and this record has one.
void CAtmosphere::copyFrom(const CAtmosphere& other) {
  mUsed = other.mUsed;
  mColor = other.mColor;
  mHighDensity = other.mHighDensity;
  mMediumDensity = other.mMediumDensity;
  mLowDensity = other.mLowDensity;
  mScale = other.mScale;
  mDistanceMinimum = other.mDistanceMinimum;
  mDistanceMaximum = other.mDistanceMaximum;
  mNoise = other.mNoise;
  mUseDefault = other.mUseDefault;
}

TandrelXML::XIXMLElement* CAtmosphere::writeXML(CXMLCursor parent) const {
  CXMLCursor atmosphere = parent.at(parent.replace("Atmosphere"));
  atmosphere.putBool("Used", mUsed);
  atmosphere.putColor("Color", mColor);
  atmosphere.putDouble("Density.High", mHighDensity);
  atmosphere.putDouble("Density.Medium", mMediumDensity);
  atmosphere.putDouble("Density.Low", mLowDensity);
  atmosphere.putDouble("Scale", mScale);
  atmosphere.putDouble("Distance.Minimum", mDistanceMinimum);
  atmosphere.putDouble("Distance.Maximum", mDistanceMaximum);
  atmosphere.putDouble("Noise", mNoise);
  atmosphere.putBool("Use.Default", mUseDefault);
  return atmosphere.element();
}

void CAtmosphere::readXML(const CXMLCursor& atmosphere) {
  // The setters run in turn, so a missing value raises with the earlier ones already changed.
  setUsed(atmosphere.getBool("Used"));
  setColor(atmosphere.getColor("Color"));
  setHighDensity(atmosphere.getDouble("Density.High"));
  setMediumDensity(atmosphere.getDouble("Density.Medium"));
  setLowDensity(atmosphere.getDouble("Density.Low"));
  setScale(atmosphere.getDouble("Scale"));
  // The near distance is taken unchecked, negative values included, and is not compared with the
  // far one.
  setDistanceMinimum(atmosphere.getDouble("Distance.Minimum"));
  setDistanceMaximum(atmosphere.getDouble("Distance.Maximum"));
  setNoise(atmosphere.getDouble("Noise"));
  setUseDefault(atmosphere.getBool("Use.Default"));
}

TandrelXML::XIXMLElement* CAtmosphere::putInXML(TandrelXML::XIXMLElement* parent) {
  // The cursor is built inside the lambda, so a raise from its construction falls under the guard
  // too.
  return guardedPutInXML(mDocument, "COrvAtmosphere::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool CAtmosphere::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(mDocument, "COrvAtmosphere::initWithXML", parent, "Atmosphere",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
