// A group of lights.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvLightsGroup.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvLightsGroup : public TOrvFrontier<IOrvLightsGroup> {
public:
  explicit COrvLightsGroup(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
