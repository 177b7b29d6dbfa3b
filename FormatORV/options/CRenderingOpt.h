// Rendering options.
#pragma once
#include "IDocument.h"
#include "COrvRenderingOpt.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CRenderingOpt : public TOrvFrontier<COrvRenderingOpt> {
public:
  explicit CRenderingOpt(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
