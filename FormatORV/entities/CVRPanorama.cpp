#include "CVRPanorama.h"

#include "SchemaPending.h"

namespace TdOrv {
namespace {

// Not a number is taken as the lower bound, so the stored value stays usable.
double clip(double value, double low, double high) { return value >= low ? (value > high ? high : value) : low; }

} // namespace

CVRPanorama::CVRPanorama(CBaseObjectMgr* parent) : mParent(parent), mViewInfo(document()) {
  if (IDocument* owner = document()) {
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

void CVRPanorama::setFocal(double focal) { mFocal = clip(focal, 1.0, 180.0); }
void CVRPanorama::setZoom(double zoom) { mZoom = clip(zoom, 0.0, 1.0); }
void CVRPanorama::setVerticalPan(double pan) { mVerticalPan = clip(pan, -1.0, 1.0); }

void CVRPanorama::copyFrom(const CVRPanorama& other) {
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
