// Rendering and compression options of one kind of view.
#pragma once
#include "IDocument.h"
#include "IOrvViewOpt.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CViewOpt : public TOrvFrontier<IOrvViewOpt> {
public:
  explicit CViewOpt(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
