// The scene's background.
#pragma once
#include "IDocument.h"
#include "COrvBackground.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CBackground : public TOrvFrontier<COrvBackground> {
public:
  explicit CBackground(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
