// The options of view objects (object movies): 375 x 500, 2 reflections,
// 6 refractions, uncompressed, written to "file:///C|/ViewObject". The record
// also keeps an output type of its own, which only legacy options files set.
#pragma once
#include "IOrvViewOpt.h"
#include "TViewOpt.h"

namespace TdOrv {

class CViewObjectOpt : public TViewOpt<IOrvViewOpt> {
public:
  explicit CViewObjectOpt(IDocument* document) : TViewOpt(document, 375, 500, 2, 6, kCodecRaw) {
    rendering().setURL("file:///C|/ViewObject");
  }

  int viewObjectOutputType() const { return mViewObjectOutputType; }
  void setViewObjectOutputType(int type) { mViewObjectOutputType = type; }

private:
  int mViewObjectOutputType = 7;
};

} // namespace TdOrv
