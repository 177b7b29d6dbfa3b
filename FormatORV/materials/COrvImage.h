// A picture of the document: an element of the images list or the preview image.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvImage.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvImage : public TOrvFrontier<IOrvImage> {
public:
  explicit COrvImage(CBaseObjectMgr* parent);
  explicit COrvImage(IDocument* document);
  IDocument* document() const { return mDocument; }

private:
  IDocument* mDocument;
};

} // namespace TdOrv
