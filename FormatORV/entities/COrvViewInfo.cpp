/*
 * Builds a view's information record with a new identifier and the default light group, and copies
 * such records deeply, each embedded record doing its own part.
 */
#include "COrvViewInfo.h"

#include "DefaultLightsGroupID.h"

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
  // The cast assigns just the COrvUUID part of the appended item.
  static_cast<COrvUUID&>(*mLightsGroups.append()) = defaultLightsGroupID();
}

void COrvViewInfo::copyFrom(const COrvViewInfo& other) {
  // Without this check a self-copy would remove the light groups before reading them.
  if (&other == this) return;
  // The identifier is copied too, so both records share it until one gets a new one through
  // setUUID.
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
