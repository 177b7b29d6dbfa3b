// The options of still perspective images: 384 x 288, 2 reflections,
// 6 refractions, uncompressed.
#pragma once
#include "IOrvViewOpt.h"
#include "TViewOpt.h"

namespace TdOrv {

class CImageRenderingOpt : public TViewOpt<IOrvViewOpt> {
public:
  explicit CImageRenderingOpt(IDocument* document) : TViewOpt(document, 384, 288, 2, 6, kCodecRaw) {}
};

} // namespace TdOrv
