// The rendering options of panoramas: the options of the panorama view
// options held inside, and their resolution level.
#pragma once
#include "COrvCompressionOpt.h"
#include "COrvRenderingOpt.h"

namespace TdOrv {

class COrvPanoramaRenderingOpt {
public:
  virtual COrvRenderingOpt* getRenderingOpt() = 0;
  virtual const COrvRenderingOpt* getRenderingOpt() const = 0;
  virtual COrvCompressionOpt* getCompressionOpt() = 0;
  virtual const COrvCompressionOpt* getCompressionOpt() const = 0;
  // The Resolution.Level of the rendering options above.
  virtual int getPanoramaResolution() const = 0;
  virtual void setPanoramaResolution(int level) = 0;

protected:
  ~COrvPanoramaRenderingOpt() = default;
};

} // namespace TdOrv
