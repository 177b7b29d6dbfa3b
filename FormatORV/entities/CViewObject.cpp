/*
 * Sets up an object view, keeps its focal, radius and angles in range and copies one view onto
 * another. The document reached through the parent is handed to the embedded view information and
 * options, converts the default centre, and receives the failure reports of the XML operations.
 */
#include "CViewObject.h"

#include "SchemaPending.h"
#include "ValueClip.h"

namespace TdOrv {

CViewObject::CViewObject(CBaseObjectMgr* parent)
    : mParent(parent), mViewInfo(document()), mRenderingOpt(document()) {
  if (IDocument* owner = document()) owner->convertLegacy(&mCenter);
}

void CViewObject::setFocal(double focal) { mFocal = clipOrLow(focal, 1.0, 180.0); }

// Returns false when the value was replaced: -5 and not a number both fail the test and store 0.
// There is no upper limit.
bool CViewObject::setRadius(double radius) {
  if (radius >= 0) {
    mRadius = radius;
    return true;
  }
  mRadius = 0;
  return false;
}

// Angles are clipped, not wrapped: 370 becomes 360, not 10.
void CViewObject::setHorizontalAngle(int angle) { mHorizontalAngle = clip(angle, 0, 360); }
void CViewObject::setVerticalAngle(int angle) { mVerticalAngle = clip(angle, 0, 180); }

void CViewObject::copyFrom(const CViewObject& other) {
  // Returns early so that the embedded records are not asked to copy from themselves.
  if (&other == this) return;
  // The name may need memory; assigned first, it can fail before any other value has changed.
  mName = other.mName;
  mViewFlags = other.mViewFlags;
  mFocal = other.mFocal;
  mCenter = other.mCenter;
  mRadius = other.mRadius;
  mHorizontalAngle = other.mHorizontalAngle;
  mVerticalAngle = other.mVerticalAngle;
  mHorizontalStep = other.mHorizontalStep;
  mVerticalStep = other.mVerticalStep;
  mHorizontalShift = other.mHorizontalShift;
  mVerticalShift = other.mVerticalShift;
  mHorizontalStart = other.mHorizontalStart;
  mVerticalStart = other.mVerticalStart;
  mOriginAngle = other.mOriginAngle;
  mViewInfo.copyFrom(other.mViewInfo);
  mRenderingOpt.copyOptionsFrom(other.mRenderingOpt);
}

TandrelXML::XIXMLElement* CViewObject::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "COrvViewObject::putInXML");
}

bool CViewObject::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "COrvViewObject::initWithXML");
}

} // namespace TdOrv
