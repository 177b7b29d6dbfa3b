// Billboard manager data.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvBBMgrData.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvBBMgrData : public TOrvFrontier<IOrvBBMgrData> {
public:
  explicit COrvBBMgrData(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
