// The insertion object of the perspective tools.
#pragma once
#include "IDocument.h"
#include "IOrvInsertionObject.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CInsertionObject : public TOrvFrontier<IOrvInsertionObject> {
public:
  explicit CInsertionObject(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
