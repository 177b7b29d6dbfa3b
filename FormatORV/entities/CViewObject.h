// A view object.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvViewObject.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CViewObject : public TOrvFrontier<COrvViewObject> {
public:
  explicit CViewObject(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
