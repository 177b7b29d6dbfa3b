/*
 * Builds and copies an animation and clamps its current path index. A copy empties this
 * animation's paths before rebuilding them from the other's.
 */
#include "COrvAnimation.h"

#include "SchemaPending.h"

namespace TdOrv {

COrvAnimation::COrvAnimation(CBaseObjectMgr* parent)
    : mParent(parent), mCameraPaths(document()), mRenderingOpt(document()) {}

void COrvAnimation::setCurrentPath(int index) {
  int stored = index;
  // With 3 paths, 5 becomes 2. With none, 4 becomes -1 here and 0 below, while 0 itself is kept
  // without a message.
  if (stored > 0 && stored >= mCameraPaths.count()) stored = mCameraPaths.count() - 1;
  // Also an animation without paths keeps index 0, never -1.
  if (stored < 0) stored = 0;
  mCurrentPath = stored;
  if (stored != index)
    if (IDocument* owner = document()) owner->message("IOrvAnimation::setCurrentPath - index invalid");
}

void COrvAnimation::copyFrom(const COrvAnimation& other) {
  // A self-copy would otherwise empty the very paths it is about to read.
  if (&other == this) return;
  mName = other.mName;
  while (mCameraPaths.count() > 0) mCameraPaths.removeObject(-1);
  for (int i = 0; i < other.mCameraPaths.count(); ++i) mCameraPaths.append()->copyFrom(*other.mCameraPaths.item(i));
  mRenderingOpt.copyOptionsFrom(other.mRenderingOpt);
  // Both animations now hold the same number of paths, so an index that fits there fits here.
  mCurrentPath = other.mCurrentPath;
}

TandrelXML::XIXMLElement* COrvAnimation::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvAnimation::putInXML");
}

bool COrvAnimation::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvAnimation::initWithXML");
}

} // namespace TdOrv
