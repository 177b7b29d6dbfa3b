/*
 * Copies one parallel view into another member by member, and passes XML input and output to the
 * shared pending helpers.
 */
#include "COrvParallelView.h"

#include "SchemaPending.h"

namespace TdOrv {

// The embedded records take their document from mParent, which must therefore be declared before
// them.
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
  // Only the view options are copied; the rendering object itself stays in place.
  mRenderingOpt.viewOpt()->copyOptionsFrom(*other.mRenderingOpt.viewOpt());
  mSpecialShading = other.mSpecialShading;
}

TandrelXML::XIXMLElement* COrvParallelView::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvParallelView::putInXML");
}

bool COrvParallelView::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvParallelView::initWithXML");
}

} // namespace TdOrv
