// An instance of an object in the scene.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvObjectInstance.h"
#include "TOrvFrontier.h"
#include <string>

namespace TdOrv {

class COrvObjectInstance : public TOrvFrontier<IOrvObjectInstance> {
public:
  explicit COrvObjectInstance(CBaseObjectMgr* parent) : mParent(parent) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }
  void setClassName(const char* name) { mClassName = name ? name : ""; }
  const char* className() const { return mClassName.c_str(); }

private:
  CBaseObjectMgr* mParent;
  std::string mClassName;
};

} // namespace TdOrv
