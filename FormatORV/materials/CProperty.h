// A material.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvProperty.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CProperty : public TOrvFrontier<COrvProperty> {
public:
  explicit CProperty(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

private:
  CBaseObjectMgr* mParent;
};

} // namespace TdOrv
