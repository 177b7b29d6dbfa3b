/*
 * Limits the settings of a camera path, copies whole paths, and passes the XML calls to shared
 * helpers. Messages go to the document found through the parent collection.
 */
#include "CAnimation.h"

#include "ClipMessage.h"
#include "SchemaPending.h"

namespace TdOrv {

// mParent must be initialised first, because document() reads it to supply the lists and the view
// information.
CAnimation::CAnimation(CBaseObjectMgr* parent)
    : mParent(parent), mPoints(document()), mKeys(document()), mViewInfo(document()) {}

void CAnimation::setDuration(double duration) {
  // Not a number counts as negative.
  if (duration >= 0) {
    mDuration = duration;
    return;
  }
  mDuration = 0;
  reportClipped(document(), "setDuration");
}

void CAnimation::setNbXImage(int count) {
  if (count >= 0) {
    mNbXImage = count;
    return;
  }
  mNbXImage = 0;
  reportClipped(document(), "setNbXImage");
}

void CAnimation::copyFrom(const CAnimation& other) {
  // Without this test, copying onto itself would empty both lists before they are read.
  if (&other == this) return;
  mName = other.mName;
  mViewFlags = other.mViewFlags;
  mActive = other.mActive;
  mDuration = other.mDuration;
  mNbXImage = other.mNbXImage;
  mSpeedOn = other.mSpeedOn;
  mSpeed = other.mSpeed;
  mPathClosed = other.mPathClosed;
  while (mPoints.count() > 0) mPoints.removeObject(-1);
  // Each point is a new object that receives the coordinates, so the paths share no points
  // afterwards.
  for (int i = 0; i < other.mPoints.count(); ++i) static_cast<COrvVector&>(*mPoints.append()) = *other.mPoints.item(i);
  while (mKeys.count() > 0) mKeys.removeObject(-1);
  for (int i = 0; i < other.mKeys.count(); ++i) mKeys.append()->copyFrom(*other.mKeys.item(i));
  mViewInfo.copyFrom(other.mViewInfo);
  mCurrentTime = other.mCurrentTime;
}

TandrelXML::XIXMLElement* CAnimation::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvCameraPath::putInXML");
}

bool CAnimation::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvCameraPath::initWithXML");
}

} // namespace TdOrv
