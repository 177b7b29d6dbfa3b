/*
 * Builds a light with its starting identity and group, limits its numeric settings, and moves it
 * to and from a "Light" element. The reader fills the light through its setters, so loaded values
 * are clipped like any others, while the writer takes the fields as they stand. The public XML
 * calls run both inside shared guards, giving them a cursor made from the document and the
 * element.
 */
#include "CLight.h"

#include "DefaultLightsGroupID.h"
#include "OrvRaise.h"
#include "SchemaGuard.h"
#include "ValueClip.h"

namespace TdOrv {

// A new light gets a UUID of its own, which readXML replaces if the element has one. Without a
// collection there is no document, so the default position stays in the legacy axis order.
CLight::CLight(CBaseObjectMgr* parent) : mParent(parent), mLightsGroups(document()), mUUID(newUUID()) {
  // The default position is given in the legacy axis order.
  if (IDocument* owner = document()) owner->convertLegacy(&mPosition);
  // A new light belongs to one group, the default one. The cast makes the assignment go through
  // COrvUUID, setting the identifier of the entry just appended.
  static_cast<COrvUUID&>(*mLightsGroups.append()) = defaultLightsGroupID();
}

// The clipping setters clip silently; not a number takes the lower bound.
void CLight::setPower(double power) { mPower = clipOrLow(power, 0.0, kMaxPower); }
void CLight::setConeAngle(double angle) { mConeAngle = clipOrLow(angle, 0.0, kMaxConeAngle); }
void CLight::setSharpness(double sharpness) { mSharpness = clipOrLow(sharpness, 0.0, 1.0); }
void CLight::setShadowPower(double power) { mShadowPower = clipOrLow(power, 0.0, 1.0); }
// An integer has no not-a-number case, so the plain clip is enough: 20 is stored as 13 and -1 as
// 0.
void CLight::setMapSize(int size) { mMapSize = clip(size, 0, kMaxMapSize); }
void CLight::setBias(double bias) { mBias = clipOrLow(bias, 0.0, 1.0); }

TandrelXML::XIXMLElement* CLight::writeXML(CXMLCursor parent) const {
  CXMLCursor light = parent.at(parent.add("Light"));
  light.putString("Name", mName.c_str());
  light.putLabel("Type", mType, Labels::kLightType);
  light.putBool("Active", mActive);
  light.putColor("Color", mColor);
  light.putDouble("Power", mPower);
  light.putDouble("Distance.Near", mDistanceNear);
  light.putDouble("Distance.Far", mDistanceFar);
  light.putVector("Position", mPosition);
  light.putVector("Target", mTarget);
  light.putDouble("Cone.Angle", mConeAngle);
  light.putDouble("Sharpness", mSharpness);
  light.putLabel("Shadow.Type", mShadowType, Labels::kShadowType);
  light.putDouble("Shadow.Power", mShadowPower);
  light.putInt("Map.Size", mMapSize);
  light.putDouble("Bias", mBias);
  light.putBool("Global.Illumination", mGlobalIllumination);
  light.putDouble("Global.Illumination.Power", mGlobalIlluminationPower);
  light.putInt("Global.Illumination.Quality", mGlobalIlluminationQuality);
  light.putBool("Locked", mLocked);
  light.putInt("UI.Value", mUIValue);
  // The identifiers are gathered from the managed list into a plain vector, the form putUUIDList
  // takes, in list order. A light without groups passes an empty vector.
  std::vector<COrvUUID> groups;
  groups.reserve(static_cast<std::size_t>(mLightsGroups.count()));
  for (int i = 0; i < mLightsGroups.count(); ++i) groups.push_back(*mLightsGroups.item(i));
  light.putUUIDList("Lights.Groups", groups);
  mLensFlare.writeXML(light);
  light.putBool("Radiosity", mRadiosity);
  light.putUUID("UUID", mUUID);
  return light.element();
}

// Fields change as the items are read. An error raised midway keeps the values already set, so the
// light can end up part old and part new.
void CLight::readXML(const CXMLCursor& light) {
  setName(light.getString("Name"));
  setType(light.getLabel("Type", Labels::kLightType));
  setActive(light.getBool("Active"));
  setColor(light.getColor("Color"));
  setPower(light.getDouble("Power"));
  setDistanceNear(light.getDouble("Distance.Near"));
  setDistanceFar(light.getDouble("Distance.Far"));
  setPosition(light.getVector("Position"));
  setTarget(light.getVector("Target"));
  setConeAngle(light.getDouble("Cone.Angle"));
  setSharpness(light.getDouble("Sharpness"));
  setShadowType(light.getLabel("Shadow.Type", Labels::kShadowType));
  setShadowPower(light.getDouble("Shadow.Power"));
  setMapSize(light.getInt("Map.Size"));
  setBias(light.getDouble("Bias"));
  setGlobalIllumination(light.getBool("Global.Illumination"));
  setGlobalIlluminationPower(light.getDouble("Global.Illumination.Power"));
  setGlobalIlluminationQuality(light.getInt("Global.Illumination.Quality"));
  setLocked(light.getBool("Locked"));
  int uiValue;
  // Optional: when the item is absent, the light keeps its present value, which need not be the
  // default.
  if (light.findInt("UI.Value", uiValue)) setUIValue(uiValue);
  // The list is scanned whole before the light's own list changes.
  std::vector<COrvUUID> groups = light.getUUIDList("Lights.Groups");
  while (mLightsGroups.count() > 0) mLightsGroups.removeObject(-1);
  // The element's groups replace the old ones, including the default group from the constructor,
  // and keep their order. An empty list leaves the light in no group.
  for (const COrvUUID& id : groups) static_cast<COrvUUID&>(*mLightsGroups.append()) = id;
  // The groups are already replaced here, so a missing lens flare raises with the new list in
  // place.
  mLensFlare.readXML(light.at(light.require("Lens.Flare")));
  setRadiosity(light.getBool("Radiosity"));
  COrvUUID id;
  // Without a stored UUID the light keeps the one it has, so reading such an element twice into
  // new lights gives them different identities.
  if (light.findUUID("UUID", id)) setUUID(id);
}

TandrelXML::XIXMLElement* CLight::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "COrvLight::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool CLight::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "COrvLight::initWithXML", parent, "Light",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
