/*
 * Copies a parallel view and moves it to and from a "Parallel.View" element. The view's own
 * values, its view information and its rendering options each have their part: the information
 * gets a child element, while the options are written to and read from the view's element itself.
 * The guarded putInXML and initWithXML reject null and pass the work to writeXML and readXML.
 */
#include "COrvParallelView.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {

COrvParallelView::COrvParallelView(CBaseObjectMgr* parent)
    : mParent(parent), mViewInfo(document()), mRenderingOpt(document()) {}

void COrvParallelView::copyFrom(const COrvParallelView& other) {
  if (&other == this) return;
  mName = other.mName;
  mPVType = other.mPVType;
  mViewFlags = other.mViewFlags;
  mNorthAngle = other.mNorthAngle;
  mSize = other.mSize;
  mPosition = other.mPosition;
  mTarget = other.mTarget;
  mViewInfo.copyFrom(other.mViewInfo);
  // Goes through viewOpt on both sides, so the options are copied into this view's own options
  // object.
  mRenderingOpt.viewOpt()->copyOptionsFrom(*other.mRenderingOpt.viewOpt());
  mSpecialShading = other.mSpecialShading;
}

TandrelXML::XIXMLElement* COrvParallelView::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "Parallel.View"));
  out.putString("Name", mName.c_str());
  out.putLabel("PV.Type", mPVType, Labels::kParallelViewType);
  out.putInt("View.Flags", mViewFlags);
  out.putDouble("North.Angle", mNorthAngle);
  out.putDouble("Size", mSize);
  out.putVector("Position", mPosition);
  out.putVector("Target", mTarget);
  mViewInfo.writeXML(out.element());
  mRenderingOpt.viewOpt()->writeXML(out.element());
  out.putBool("Special.Shading", mSpecialShading);
  return out.element();
}

// A view without "View.Info" keeps its view information, options and shading.
void COrvParallelView::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  // Values go straight into the members in this order. If reading "Size" raises, name, type, flags
  // and north angle are already new, while size, position and target are still old.
  mName = in.getString("Name");
  mPVType = in.getLabel("PV.Type", Labels::kParallelViewType);
  mViewFlags = in.getInt("View.Flags");
  mNorthAngle = in.getDouble("North.Angle");
  mSize = in.getDouble("Size");
  mPosition = in.getVector("Position");
  mTarget = in.getVector("Target");
  TandrelXML::XIXMLElement* viewInfo = in.find("View.Info");
  if (!viewInfo) return;
  mViewInfo.readXML(viewInfo);
  // Takes the view's element, not `viewInfo`, to match where writeXML puts the options.
  mRenderingOpt.viewOpt()->readXML(element);
  mSpecialShading = in.getBool("Special.Shading");
}

TandrelXML::XIXMLElement* COrvParallelView::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "IOrvParallelView::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvParallelView::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "IOrvParallelView::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    // `element` has to be the "Parallel.View" element itself; no child of that name is looked up.
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
