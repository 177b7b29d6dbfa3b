// Options of sun studies.
#pragma once
#include "IDocument.h"
#include "COrvHeliodonOpt.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CHeliodonOpt : public TOrvFrontier<COrvHeliodonOpt> {
public:
  explicit CHeliodonOpt(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
