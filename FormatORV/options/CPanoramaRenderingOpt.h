// Rendering options of panoramas.
#pragma once
#include "IDocument.h"
#include "COrvPanoramaRenderingOpt.h"
#include "TOrvFrontier.h"
#include "CViewOpt.h"

namespace TdOrv {

class CPanoramaRenderingOpt : public TOrvFrontier<COrvPanoramaRenderingOpt> {
public:
  explicit CPanoramaRenderingOpt(IDocument* document) : mDocument(document), mViewOpt(document) {}
  IDocument* document() const { return mDocument; }
  // The view options held inside these options.
  CViewOpt* viewOpt() { return &mViewOpt; }

private:
  IDocument* mDocument;
  CViewOpt mViewOpt;
};

} // namespace TdOrv
