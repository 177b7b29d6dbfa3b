// The scene's atmosphere (fog).
#pragma once
#include "IDocument.h"
#include "COrvAtmosphere.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CAtmosphere : public TOrvFrontier<COrvAtmosphere> {
public:
  explicit CAtmosphere(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
