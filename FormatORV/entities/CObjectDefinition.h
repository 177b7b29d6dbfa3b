// The definition of the document as an object.
#pragma once
#include "IDocument.h"
#include "IOrvOrvObjectDefinition.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CObjectDefinition : public TOrvFrontier<IOrvOrvObjectDefinition> {
public:
  explicit CObjectDefinition(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
