// The rendering options of parallel views: animation-type view options set up
// like the panorama ones but written as JPEG, and their scale and resolution.
#pragma once
#include "CAnimRenderingOpt.h"
#include "IDocument.h"
#include "IOrvParallelViewsOpt.h"
#include "TOrvFrontier.h"

namespace TdOrv {

// Keeps no option values of its own: each accessor forwards to the held animation options. The
// scale and resolution set here are therefore the same values a caller reads through
// getRenderingOpt().
class CParallelViewRenderingOpt : public TOrvFrontier<IOrvParallelViewsOpt> {
public:
  // The document is also handed to the held options, whose setters report clipped values to it.
  explicit CParallelViewRenderingOpt(IDocument* document);
  virtual ~CParallelViewRenderingOpt() = default;
  CParallelViewRenderingOpt(const CParallelViewRenderingOpt&) = delete;
  CParallelViewRenderingOpt& operator=(const CParallelViewRenderingOpt&) = delete;
  IDocument* document() const { return mDocument; }

  // The pointer leads into this object, so it must not be used after the object is gone.
  COrvRenderingOpt* getRenderingOpt() override { return mViewOpt.getRenderingOpt(); }
  const COrvRenderingOpt* getRenderingOpt() const override { return mViewOpt.getRenderingOpt(); }
  COrvCompressionOpt* getCompressionOpt() override { return mViewOpt.getCompressionOpt(); }
  const COrvCompressionOpt* getCompressionOpt() const override { return mViewOpt.getCompressionOpt(); }
  bool getScaleOn() const override { return mViewOpt.rendering().getScaleOn(); }
  void setScaleOn(bool on) override { mViewOpt.rendering().setScaleOn(on); }
  int getParallelScale() const override { return mViewOpt.rendering().getParallelScale(); }
  // A negative scale is stored as 0 and reported by the rendering options.
  void setParallelScale(int scale) override { mViewOpt.rendering().setParallelScale(scale); }
  int getImageResolution() const override { return mViewOpt.rendering().getImageResolution(); }
  void setImageResolution(int resolution) override { mViewOpt.rendering().setImageResolution(resolution); }

  // The parallel-view options held inside.
  CAnimRenderingOpt* viewOpt() { return &mViewOpt; }
  const CAnimRenderingOpt* viewOpt() const { return &mViewOpt; }

private:
  IDocument* mDocument;
  // Held by value, so it is built and destroyed with this record.
  CAnimRenderingOpt mViewOpt;
};

} // namespace TdOrv
