// Rendering options of parallel views.
#pragma once
#include "IDocument.h"
#include "IOrvParallelViewsOpt.h"
#include "TOrvFrontier.h"
#include "CViewOpt.h"

namespace TdOrv {

class CParallelViewsOpt : public TOrvFrontier<IOrvParallelViewsOpt> {
public:
  explicit CParallelViewsOpt(IDocument* document) : mDocument(document), mViewOpt(document) {}
  IDocument* document() const { return mDocument; }
  // The view options held inside these options.
  CViewOpt* viewOpt() { return &mViewOpt; }

private:
  IDocument* mDocument;
  CViewOpt mViewOpt;
};

} // namespace TdOrv
