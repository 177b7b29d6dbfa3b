// The rendering options of parallel views: the options of the parallel-view
// options held inside, and their scale and resolution.
#pragma once
#include "COrvCompressionOpt.h"
#include "COrvRenderingOpt.h"

namespace TdOrv {

class IOrvParallelViewsOpt {
public:
  virtual COrvRenderingOpt* getRenderingOpt() = 0;
  virtual const COrvRenderingOpt* getRenderingOpt() const = 0;
  virtual COrvCompressionOpt* getCompressionOpt() = 0;
  virtual const COrvCompressionOpt* getCompressionOpt() const = 0;
  // Scale.On, Scale and Resolution of the rendering options above.
  virtual bool getScaleOn() const = 0;
  virtual void setScaleOn(bool on) = 0;
  virtual int getParallelScale() const = 0;
  virtual void setParallelScale(int scale) = 0;
  virtual int getImageResolution() const = 0;
  virtual void setImageResolution(int resolution) = 0;

protected:
  ~IOrvParallelViewsOpt() = default;
};

} // namespace TdOrv
