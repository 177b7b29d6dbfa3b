// A node of a panorama.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvPanoNode.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CVRPanorama : public TOrvFrontier<IOrvPanoNode> {
public:
  explicit CVRPanorama(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
