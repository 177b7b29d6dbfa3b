// The scene's ambient light.
#pragma once
#include "IDocument.h"
#include "COrvAmbient.h"
#include "TOrvFrontier.h"

namespace TdOrv {

// Keeps the document pointer as given, null included, and does not delete it, so the document must
// outlive its use here.
class CAmbient : public TOrvFrontier<COrvAmbient> {
public:
  explicit CAmbient(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
