/*
 * Copies a view's information record and moves it to and from its View.Info element. The plain
 * values and the light group identifiers are handled here, while each embedded record copies,
 * writes and reads itself on the cursor or element handed to it. Copying and reading replace the
 * light groups rather than add to them. Both change the record step by step, so a raise part-way
 * leaves a mix of new and old values.
 */
#include "COrvViewInfo.h"

#include <vector>

#include "CXMLCursor.h"
#include "DefaultLightsGroupID.h"
#include "OrvTreeOps.h"

namespace TdOrv {

COrvViewInfo::COrvViewInfo(IDocument* document)
    : mDocument(document),
      mUUID(newUUID()),
      mBackground(new CBackground(document)),
      mForeground(document),
      mLightsGroups(document),
      mCameraLight(document, false),
      mRadiosityLight(document, true),
      mAtmosphere(document),
      mDepthOfField(document),
      mRendererInfo(document),
      mClippingBox(document) {
  // The new entry is assigned through its COrvUUID part, the same way copyFrom and readXML fill
  // the list.
  static_cast<COrvUUID&>(*mLightsGroups.append()) = defaultLightsGroupID();
}

void COrvViewInfo::copyFrom(const COrvViewInfo& other) {
  // Without this, emptying the light groups below would also empty the source, and a self-copy
  // would end with none.
  if (&other == this) return;
  mUUID = other.mUUID;
  mLocked = other.mLocked;
  mUIValue = other.mUIValue;
  mBackground->copyFrom(*other.mBackground);
  mForeground.copyFrom(other.mForeground);
  while (mLightsGroups.count() > 0) mLightsGroups.removeObject(-1);
  for (int i = 0; i < other.mLightsGroups.count(); ++i)
    static_cast<COrvUUID&>(*mLightsGroups.append()) = *other.mLightsGroups.item(i);
  mHeliodonName = other.mHeliodonName;
  mCameraLight.copyFrom(other.mCameraLight);
  mRadiosityLight.copyFrom(other.mRadiosityLight);
  mAtmosphere.copyFrom(other.mAtmosphere);
  mDepthOfField.copyFrom(other.mDepthOfField);
  mRendererInfo.copyFrom(other.mRendererInfo);
  mClippingBox.copyFrom(other.mClippingBox);
}

} // namespace TdOrv

namespace TdOrv {

using TandrelXML::XIXMLElement;

XIXMLElement* COrvViewInfo::writeXML(XIXMLElement* view) const {
  CXMLCursor out(mDocument, addChild(view, "View.Info"));
  out.putUUID("UUID", mUUID);
  out.putBool("Locked", mLocked);
  out.putInt("UI.Value", mUIValue);
  mBackground->writeXML(out);
  mForeground.writeXML(out);
  std::vector<COrvUUID> groups;
  groups.reserve(static_cast<std::size_t>(mLightsGroups.count()));
  for (int i = 0; i < mLightsGroups.count(); ++i) groups.push_back(*mLightsGroups.item(i));
  out.putUUIDList("Lights.Groups", groups);
  out.putString("Heliodon.Name", mHeliodonName.c_str());
  mAtmosphere.writeXML(out);
  mDepthOfField.writeXML(out);
  mRendererInfo.writeXML(out.element());
  mClippingBox.writeXML(out);
  mCameraLight.writeXML(out);
  mRadiosityLight.writeXML(out);
  return out.element();
}

void COrvViewInfo::readXML(XIXMLElement* viewInfo) {
  CXMLCursor in(mDocument, viewInfo);
  in.findUUID("UUID", mUUID);
  mLocked = in.getBool("Locked");
  in.findInt("UI.Value", mUIValue);
  mBackground->readXML(in.at(CBackground::requireElement(in)));
  mForeground.readXML(in.at(in.require("Foregroung")));
  // The list is fetched before the old groups go, so a raise while fetching it leaves them in
  // place.
  const std::vector<COrvUUID> groups = in.getUUIDList("Lights.Groups");
  while (mLightsGroups.count() > 0) mLightsGroups.removeObject(-1);
  for (const COrvUUID& id : groups) static_cast<COrvUUID&>(*mLightsGroups.append()) = id;
  mHeliodonName = in.getString("Heliodon.Name");
  mAtmosphere.readXML(in.at(in.require("Atmosphere")));
  mDepthOfField.readXML(in.at(in.require("Depth.Of.Field")));
  mRendererInfo.readXML(in.require("Renderer.Info"));
  // The clipping box and both lights may be absent; a missing one keeps the values the record
  // already holds, which are the constructor's defaults only in a fresh record.
  if (XIXMLElement* box = in.find("Clipping.Box")) mClippingBox.readXML(in.at(box));
  if (XIXMLElement* light = in.find("Camera.Light")) mCameraLight.readXML(in.at(light));
  if (XIXMLElement* light = in.find("Radiosity.Light")) mRadiosityLight.readXML(in.at(light));
}

} // namespace TdOrv
