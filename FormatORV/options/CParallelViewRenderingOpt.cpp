/*
 * Builds the parallel-view options on the panorama set-up, with output type 5.
 */
#include "CParallelViewRenderingOpt.h"

#include "CVRRenderingOpt.h"

namespace TdOrv {

CParallelViewRenderingOpt::CParallelViewRenderingOpt(IDocument* document) : mDocument(document), mViewOpt(document) {
  setUpPanoramaMovie(mViewOpt, 5);
}

} // namespace TdOrv
