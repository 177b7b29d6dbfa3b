// A camera.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvCamera.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CCamera : public TOrvFrontier<COrvCamera> {
public:
  explicit CCamera(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
