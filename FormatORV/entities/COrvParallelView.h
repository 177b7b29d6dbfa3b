// A parallel view.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvParallelView.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvParallelView : public TOrvFrontier<IOrvParallelView> {
public:
  explicit COrvParallelView(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
