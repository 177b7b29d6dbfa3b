// A heliodon: sun position from place and time.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvHeliodon.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CHeliodon : public TOrvFrontier<COrvHeliodon> {
public:
  explicit CHeliodon(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
