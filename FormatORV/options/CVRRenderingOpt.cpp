/*
 * Turns animation options into panorama movie options, for the panorama record and for the
 * parallel-view one.
 */
#include "CVRRenderingOpt.h"

namespace TdOrv {

void setUpPanoramaMovie(CAnimRenderingOpt& options, int outputType) {
  CRenderingOpt& rendering = options.rendering();
  rendering.setRaytracing(true);
  rendering.setTransparency(true);
  // Replaces the 2 reflections of the animation options; settings not touched here, such as 25
  // frames a second, stay.
  rendering.setNbReflection(1);
  rendering.setOutputType(outputType);
  rendering.setAntialias(2);
  options.compression().setCodec(kCodecCinepak);
}

CVRRenderingOpt::CVRRenderingOpt(IDocument* document) : mDocument(document), mViewOpt(document) {
  setUpPanoramaMovie(mViewOpt, 6);
}

} // namespace TdOrv
