// The rendering options of panoramas: animation-type view options set up for
// panorama movies (raytraced, transparent, one reflection, compressed
// QuickTime, excellent antialiasing, Cinepak), and their resolution level.
#pragma once
#include "CAnimRenderingOpt.h"
#include "COrvPanoramaRenderingOpt.h"
#include "IDocument.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CVRRenderingOpt : public TOrvFrontier<COrvPanoramaRenderingOpt> {
public:
  explicit CVRRenderingOpt(IDocument* document);
  virtual ~CVRRenderingOpt() = default;
  CVRRenderingOpt(const CVRRenderingOpt&) = delete;
  CVRRenderingOpt& operator=(const CVRRenderingOpt&) = delete;
  IDocument* document() const { return mDocument; }

  COrvRenderingOpt* getRenderingOpt() override { return mViewOpt.getRenderingOpt(); }
  const COrvRenderingOpt* getRenderingOpt() const override { return mViewOpt.getRenderingOpt(); }
  COrvCompressionOpt* getCompressionOpt() override { return mViewOpt.getCompressionOpt(); }
  const COrvCompressionOpt* getCompressionOpt() const override { return mViewOpt.getCompressionOpt(); }
  int getPanoramaResolution() const override { return mViewOpt.rendering().getPanoramaResolution(); }
  void setPanoramaResolution(int level) override { mViewOpt.rendering().setPanoramaResolution(level); }

  // The panorama view options held inside.
  CAnimRenderingOpt* viewOpt() { return &mViewOpt; }
  const CAnimRenderingOpt* viewOpt() const { return &mViewOpt; }

private:
  IDocument* mDocument;
  CAnimRenderingOpt mViewOpt;
};

// Sets up animation-type view options for panorama movies with the given
// output type: shared by the panorama and the parallel-view records.
void setUpPanoramaMovie(CAnimRenderingOpt& options, int outputType);

} // namespace TdOrv
