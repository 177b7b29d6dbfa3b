// What every collection shares: the document through which it reports.
#pragma once
#include "IDocument.h"

namespace TdOrv {

class CBaseObjectMgr {
public:
  explicit CBaseObjectMgr(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }
  void report(const char* text) const {
    if (mDocument) mDocument->message(text);
  }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
