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

// A point of the picture's sample grid; `valid` when in front of the eye.
struct CScreenPoint {
  double x, y;
  bool valid;
};

class CRasterizer {
public:
  CRasterizer(int width, int height, int samples, const CRenderView& view, unsigned background);

  // `contours[0]` is the outline, the next `count - 1` its holes; `normal` is
  // the unit normal of their plane. `constant` is the colour when `paint` is
  // null. Returns false when nothing was drawn.
  // `screens`, when given, holds each contour's points already projected
  // (project()), used where a whole contour is in front of the eye.
  bool fill(const std::vector<CVec3>* contours, const std::vector<CScreenPoint>* screens, std::size_t count,
            const CVec3& normal, unsigned constant, const CFacePaint* paint);
  // Where a camera-space point falls on the sample grid.
  CScreenPoint project(const CVec3& camera) const;
  // A line of about one picture pixel across, in front of everything.
  void line(const CVec3& from, const CVec3& to, unsigned colour);

  // 0xAARRGGBB, rows from the top, width x height.
  std::vector<unsigned> resolve() const;

private:
  struct CEdge {
    double x0, y0, x1, y1;
  };
  bool project(const CVec3& camera, double& sx, double& sy) const;
  void addEdge(double x0, double y0, double x1, double y1, double& top, double& bottom);
  void clipNear(const std::vector<CVec3>& in, std::vector<CVec3>& out) const;

  int mWidth, mHeight, mSamples, mBufferWidth, mBufferHeight;
  CRenderView mView;
  double mScale;
  double mNear;
  std::vector<unsigned> mColour;
  // Per sample, how close the nearest surface drawn is (larger is closer).
  std::vector<float> mCloseness;
  // Working storage reused from polygon to polygon.
  std::vector<CVec3> mClipped;
  std::vector<CEdge> mEdges;
  std::vector<double> mCrossings;
};

} // namespace orvtool
