// Draws planar polygons with holes (even-odd rule) and lines into a colour
// and depth buffer `samples` times finer than the picture in each direction,
// then averages the samples into the picture (antialiasing by supersampling).
// Polygons come in the view's camera space (x right, y up, z away from the
// eye); the depth of each sample is where its ray meets the polygon's plane.
#pragma once
#include <vector>

#include "CRenderView.h"

namespace orvtool {

// The colour of a polygon at a point of it (camera space).
class CFacePaint {
public:
  virtual ~CFacePaint() = default;
  virtual unsigned colourAt(const CVec3& cameraPoint) const = 0;
};

class CRasterizer {
public:
  CRasterizer(int width, int height, int samples, const CRenderView& view, unsigned background);

  // `contours[0]` is the outline, the others its holes. `constant` is the
  // colour when `paint` is null. Returns false when nothing was drawn.
  bool fill(const std::vector<std::vector<CVec3>>& contours, unsigned constant, const CFacePaint* paint);
  // A line of about one picture pixel across, in front of everything.
  void line(const CVec3& from, const CVec3& to, unsigned colour);

  // 0xAARRGGBB, rows from the top, width x height.
  std::vector<unsigned> resolve() const;

private:
  struct CEdge {
    double x0, y0, x1, y1;
  };
  bool project(const CVec3& camera, double& sx, double& sy) const;
  void clipNear(const std::vector<CVec3>& in, std::vector<CVec3>& out) const;

  int mWidth, mHeight, mSamples, mBufferWidth, mBufferHeight;
  CRenderView mView;
  double mScale;
  double mNear;
  std::vector<unsigned> mColour;
  std::vector<float> mDepth;
  // Working storage reused from polygon to polygon.
  std::vector<CVec3> mClipped;
  std::vector<CEdge> mEdges;
  std::vector<double> mCrossings;
};

} // namespace orvtool
