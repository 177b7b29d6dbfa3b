// A camera path of an animation.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvCameraPath.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CAnimation : public TOrvFrontier<IOrvCameraPath> {
public:
  explicit CAnimation(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
