/*
 * Sets up a panorama node, clips its camera values and copies one node onto another. Construction
 * turns the default position and direction into the axis order of the document, reached through
 * the parent. The XML operations only report a failure there and return null or false.
 */
#include "CVRPanorama.h"

#include "SchemaPending.h"
#include "ValueClip.h"

namespace TdOrv {

CVRPanorama::CVRPanorama(CBaseObjectMgr* parent) : mParent(parent), mViewInfo(document()) {
  if (IDocument* owner = document()) {
    // For a document without legacy axes, y and z are swapped: the position (0, 0, -200) becomes
    // (0, -200, 0) and the direction (0, 0, 1) becomes (0, 1, 0). Without a document both stay as
    // given.
    owner->convertLegacy(&mPosition);
    owner->convertLegacy(&mDirection);
  }
}

COrvVector* CVRPanorama::getPosition(COrvVector* out) const {
  if (out) *out = mPosition;
  return out;
}

COrvVector* CVRPanorama::getDirection(COrvVector* out) const {
  if (out) *out = mDirection;
  return out;
}

// Not a number gives 1, the lower bound.
void CVRPanorama::setFocal(double focal) { mFocal = clipOrLow(focal, 1.0, 180.0); }
void CVRPanorama::setZoom(double zoom) { mZoom = clipOrLow(zoom, 0.0, 1.0); }
void CVRPanorama::setVerticalPan(double pan) { mVerticalPan = clipOrLow(pan, -1.0, 1.0); }

void CVRPanorama::copyFrom(const CVRPanorama& other) {
  // Returns early so that mViewInfo is not asked to copy from itself.
  if (&other == this) return;
  mViewInfo.copyFrom(other.mViewInfo);
  mName = other.mName;
  mPosition = other.mPosition;
  mDirection = other.mDirection;
  mViewFlags = other.mViewFlags;
  mFocal = other.mFocal;
  mZoom = other.mZoom;
  mVerticalPan = other.mVerticalPan;
  mNbLinks = other.mNbLinks;
}

TandrelXML::XIXMLElement* CVRPanorama::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvPanoNode::putInXML");
}

bool CVRPanorama::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvPanoNode::initWithXML");
}

} // namespace TdOrv
