// A light.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvLight.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CLight : public TOrvFrontier<COrvLight> {
public:
  explicit CLight(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
