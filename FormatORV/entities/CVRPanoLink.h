// A link between panorama nodes.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvPanoLink.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CVRPanoLink : public TOrvFrontier<COrvPanoLink> {
public:
  explicit CVRPanoLink(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
