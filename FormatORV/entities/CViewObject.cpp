/*
 * Holds the settings of an object view: a centre, a radius and a horizontal and a vertical turn,
 * with view information and rendering options of its own. Setters bring focal, radius and angles
 * into range, and readXML uses them, while copyFrom and writeXML work on the stored members. CTurn
 * carries one axis between the members and its XML element, so both axes share one layout.
 * putInXML and initWithXML check for a null element and run writeXML and readXML inside guarded.
 */
#include "CViewObject.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "ValueClip.h"

namespace TdOrv {

CViewObject::CViewObject(CBaseObjectMgr* parent)
    : mParent(parent), mViewInfo(document()), mRenderingOpt(document()) {
  if (IDocument* owner = document()) owner->convertLegacy(&mCenter);
}

void CViewObject::setFocal(double focal) { mFocal = clipOrLow(focal, 1.0, 180.0); }

bool CViewObject::setRadius(double radius) {
  // Not a number fails this test too: it and -5 both store 0 and return false, while 0 itself is
  // accepted.
  if (radius >= 0) {
    mRadius = radius;
    return true;
  }
  mRadius = 0;
  return false;
}

// Angles are held at the nearest end and not wrapped: 370 gives 360, not 10, and -10 gives 0.
void CViewObject::setHorizontalAngle(int angle) { mHorizontalAngle = clip(angle, 0, 360); }
void CViewObject::setVerticalAngle(int angle) { mVerticalAngle = clip(angle, 0, 180); }

void CViewObject::copyFrom(const CViewObject& other) {
  if (&other == this) return;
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

namespace {

struct CTurn {
  int angle;
  int step;
  int shift;
  double start;
};

void writeTurn(CXMLCursor& out, const char* name, const CTurn& turn) {
  CXMLCursor axis = out.at(out.add(name));
  axis.putInt("Angle", turn.angle);
  axis.putInt("Step", turn.step);
  axis.putInt("Shift", turn.shift);
  axis.putDouble("Start", turn.start);
}

CTurn readTurn(const CXMLCursor& in, const char* name) {
  CXMLCursor axis = in.at(in.require(name));
  CTurn turn;
  turn.angle = axis.getInt("Angle");
  turn.step = axis.getInt("Step");
  turn.shift = axis.getInt("Shift");
  turn.start = axis.getDouble("Start");
  return turn;
}

} // namespace

TandrelXML::XIXMLElement* CViewObject::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "View.Object"));
  out.putString("Name", mName.c_str());
  out.putInt("View.Flags", mViewFlags);
  out.putDouble("Focal", mFocal);
  out.putVector("Center", mCenter);
  out.putDouble("Radius", mRadius);
  // The braces fill CTurn by position; angle, step and shift are all integers, so swapping two
  // would still compile and store them under the wrong names.
  writeTurn(out, "Horizontal", CTurn{mHorizontalAngle, mHorizontalStep, mHorizontalShift, mHorizontalStart});
  writeTurn(out, "Vertical", CTurn{mVerticalAngle, mVerticalStep, mVerticalShift, mVerticalStart});
  out.putInt("Origin.Angle", mOriginAngle);
  mViewInfo.writeXML(out.element());
  mRenderingOpt.writeXML(out.element());
  return out.element();
}

void CViewObject::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  mName = in.getString("Name");
  mViewFlags = in.getInt("View.Flags");
  setFocal(in.getDouble("Focal"));
  mCenter = in.getVector("Center");
  // The result is ignored, so a negative stored radius is read as 0 without failing.
  setRadius(in.getDouble("Radius"));
  const CTurn horizontal = readTurn(in, "Horizontal");
  // Of the four turn values the angle alone is clipped; step, shift and start are kept as read.
  setHorizontalAngle(horizontal.angle);
  mHorizontalStep = horizontal.step;
  mHorizontalShift = horizontal.shift;
  mHorizontalStart = horizontal.start;
  const CTurn vertical = readTurn(in, "Vertical");
  setVerticalAngle(vertical.angle);
  mVerticalStep = vertical.step;
  mVerticalShift = vertical.shift;
  mVerticalStart = vertical.start;
  mOriginAngle = in.getInt("Origin.Angle");
  mViewInfo.readXML(in.require("View.Info"));
  // The options read from the view object's own element, the same one writeXML gives them, while
  // the view information has a child element.
  mRenderingOpt.readXML(element);
}

TandrelXML::XIXMLElement* CViewObject::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "COrvViewObject::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool CViewObject::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "COrvViewObject::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
