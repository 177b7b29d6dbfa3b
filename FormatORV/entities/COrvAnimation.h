// An animation: camera paths.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvAnimation.h"
#include "TOrvFrontier.h"
#include "CAnimation.h"
#include "TObjectMgr.h"

namespace TdOrv {

class COrvAnimation : public TOrvFrontier<IOrvAnimation> {
public:
  explicit COrvAnimation(CBaseObjectMgr* parent) : mParent(parent), mCameraPaths(parent ? parent->document() : nullptr) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }
  TObjectMgr<CAnimation, IOrvCameraPath>& cameraPaths() { return mCameraPaths; }

private:
  CBaseObjectMgr* mParent;
  TObjectMgr<CAnimation, IOrvCameraPath> mCameraPaths;
};

} // namespace TdOrv
