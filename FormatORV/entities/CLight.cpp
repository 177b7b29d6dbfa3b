/*
 * Sets up a new light and clips its limited values. The constructor puts the default position into
 * the document's axis order and enters the light in one group; the setters below then replace
 * values one at a time.
 */
#include "CLight.h"

#include "DefaultLightsGroupID.h"
#include "OrvRaise.h"
#include "SchemaPending.h"
#include "ValueClip.h"

namespace TdOrv {

// document() reads mParent, so mParent has to be initialised before mLightsGroups.
CLight::CLight(CBaseObjectMgr* parent) : mParent(parent), mLightsGroups(document()), mUUID(newUUID()) {
  // The default position is given in the legacy axis order.
  if (IDocument* owner = document()) owner->convertLegacy(&mPosition);
  // The appended entry is a COrvUUIDX; the cast assigns just its COrvUUID part, the identifier.
  static_cast<COrvUUID&>(*mLightsGroups.append()) = defaultLightsGroupID();
}

// The clipping setters clip silently.
void CLight::setPower(double power) { mPower = clip(power, 0.0, kMaxPower); }
void CLight::setConeAngle(double angle) { mConeAngle = clip(angle, 0.0, kMaxConeAngle); }
void CLight::setSharpness(double sharpness) { mSharpness = clip(sharpness, 0.0, 1.0); }
void CLight::setShadowPower(double power) { mShadowPower = clip(power, 0.0, 1.0); }
// With the limit of 13, a size of 20 is stored as 13 and -1 as 0.
void CLight::setMapSize(int size) { mMapSize = clip(size, 0, kMaxMapSize); }
void CLight::setBias(double bias) { mBias = clip(bias, 0.0, 1.0); }

TandrelXML::XIXMLElement* CLight::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "COrvLight::putInXML");
}

bool CLight::initWithXML(TandrelXML::XIXMLElement*) { return pendingInitWithXML(document(), "COrvLight::initWithXML"); }

} // namespace TdOrv
