/*
 * Stores atmosphere values, holding densities to the range 0 to 1 and raising a negative scale,
 * noise or far distance to 0. These limits apply only when there is a document; otherwise values
 * are stored as given. Copying assigns the fields directly, so it neither limits nor reports.
 */
#include "CAtmosphere.h"

#include "ClipMessage.h"
#include "SchemaPending.h"

namespace TdOrv {

void CAtmosphere::setDensity(double& field, double density, const char* method) {
  field = density;
  // Without a document the raw value already stored above stays.
  if (!mDocument) return;
  if (density < 0 || density > 1) {
    // A density of 1.5 becomes 1 and -0.2 becomes 0; both are reported under the calling setter's
    // name.
    field = density < 0 ? 0.0 : 1.0;
    reportClipped(mDocument, method);
  }
}

void CAtmosphere::setHighDensity(double density) { setDensity(mHighDensity, density, "setHighDensity"); }
void CAtmosphere::setMediumDensity(double density) { setDensity(mMediumDensity, density, "setMediumDensity"); }
void CAtmosphere::setLowDensity(double density) { setDensity(mLowDensity, density, "setLowDensity"); }

void CAtmosphere::setScale(double scale) {
  mScale = scale;
  if (mDocument && scale < 0) {
    mScale = 0;
    reportClipped(mDocument, "setScale");
  }
}

// A negative far distance means "none" and is stored as 0 without a message.
void CAtmosphere::setDistanceMaximum(double distance) {
  // With a document, -5 is stored as 0; without one it stays -5.
  mDistanceMaximum = (mDocument && distance < 0) ? 0.0 : distance;
}

void CAtmosphere::setNoise(double noise) {
  mNoise = noise;
  if (mDocument && noise < 0) {
    mNoise = 0;
    reportClipped(mDocument, "setNoise");
  }
}

// mDocument is not copied, so later messages still go to this object's own document.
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

TandrelXML::XIXMLElement* CAtmosphere::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "COrvAtmosphere::putInXML");
}

bool CAtmosphere::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "COrvAtmosphere::initWithXML");
}

} // namespace TdOrv
