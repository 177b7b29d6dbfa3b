/*
 * Holds a panorama node's viewpoint, keeps its focal, zoom and vertical pan in range, and copies
 * it or stores it as a Panorama.Node element with the view information nested inside. Reading goes
 * through the clipping setters, whereas copying and writing take the stored members as they are.
 * putInXML and initWithXML check for a null element and run writeXML and readXML inside guarded.
 */
#include "CVRPanorama.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "ValueClip.h"

namespace TdOrv {

// document() reads mParent, so mParent must stay declared before mViewInfo. With no parent there
// is no document, and the default position and direction stay in the legacy axis order.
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

void CVRPanorama::setFocal(double focal) { mFocal = clipOrLow(focal, 1.0, 180.0); }
void CVRPanorama::setZoom(double zoom) { mZoom = clipOrLow(zoom, 0.0, 1.0); }
void CVRPanorama::setVerticalPan(double pan) { mVerticalPan = clipOrLow(pan, -1.0, 1.0); }

void CVRPanorama::copyFrom(const CVRPanorama& other) {
  if (&other == this) return;
  // Taken first, so if this raises the node's own values are still unchanged.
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

TandrelXML::XIXMLElement* CVRPanorama::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "Panorama.Node"));
  out.putString("Name", mName.c_str());
  out.putInt("View.Flags", mViewFlags);
  out.putVector("Position", mPosition);
  out.putVector("Direction", mDirection);
  out.putDouble("Focal", mFocal);
  out.putDouble("Zoom", mZoom);
  out.putDouble("Vertical.Pan", mVerticalPan);
  out.putInt("Nb.Links", mNbLinks);
  mViewInfo.writeXML(out.element());
  return out.element();
}

void CVRPanorama::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  mName = in.getString("Name");
  mViewFlags = in.getInt("View.Flags");
  // Taken as stored, without the axis conversion the constructor applies to the defaults.
  mPosition = in.getVector("Position");
  mDirection = in.getVector("Direction");
  // A focal of 200 kept from a legacy record is written as 200 but read back as 180.
  setFocal(in.getDouble("Focal"));
  setZoom(in.getDouble("Zoom"));
  setVerticalPan(in.getDouble("Vertical.Pan"));
  mNbLinks = in.getInt("Nb.Links");
  mViewInfo.readXML(in.require("View.Info"));
}

TandrelXML::XIXMLElement* CVRPanorama::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "IOrvPanoNode::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool CVRPanorama::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "IOrvPanoNode::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
