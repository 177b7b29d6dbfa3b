// The options of animations: 320 x 240, 2 reflections, 6 refractions, an
// uncompressed QuickTime movie of 25 frames a second with a key frame every 10.
#pragma once
#include "IOrvViewOpt.h"
#include "TViewOpt.h"

namespace TdOrv {

class CAnimRenderingOpt : public TViewOpt<IOrvViewOpt> {
public:
  explicit CAnimRenderingOpt(IDocument* document) : TViewOpt(document, 320, 240, 2, 6, kCodecRaw) { setUpMovie(); }
};

} // namespace TdOrv
