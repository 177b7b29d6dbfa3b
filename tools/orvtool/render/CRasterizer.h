// Draws planar polygons with holes (even-odd rule) and lines into a colour
// and depth buffer `samples` times finer than the picture in each direction,
// then averages the samples into the picture (antialiasing by supersampling).
// Polygons come in the view's camera space (x right, y up, z away from the
// eye); the depth of each sample is where its ray meets the polygon's plane.
// Drawing goes through bands of sample rows, one per thread: bands never
// share a sample, so threads draw side by side without locks.
#pragma once
#include <memory>
#include <vector>

#include "CRenderView.h"

namespace orvtool {

// The colour of a polygon at a point of it (camera space).
class CFacePaint {
public:
  virtual ~CFacePaint() = default;
  virtual unsigned colourAt(const CVec3& cameraPoint) const = 0;
};

// A point of the picture's sample grid; `valid` when in front of the eye
// and near enough to the picture to be held in floats (12 bytes a point, for
// documents of millions of points).
struct CScreenPoint {
  float x, y;
  bool valid;
};

class CRasterizer {
public:
  CRasterizer(int width, int height, int samples, const CRenderView& view, unsigned background);

  int sampleRows() const { return mBufferHeight; }
  // Every sample row must belong to one band (CRasterBand) before resolve().
  // Where a camera-space point falls on the sample grid.
  CScreenPoint project(const CVec3& camera) const;
  // The picture rows [first, end) into `picture` (0xAARRGGBB, rows from the
  // top, width x height).
  void resolve(unsigned* picture, int first, int end) const;

private:
  friend class CRasterBand;
  bool project(const CVec3& camera, double& sx, double& sy) const;

  int mWidth, mHeight, mSamples, mBufferWidth, mBufferHeight;
  CRenderView mView;
  double mScale;
  double mNear;
  unsigned mBackground;
  // Left uninitialised until each band clears its own rows, so that the
  // threads touch their pages side by side.
  std::unique_ptr<unsigned[]> mColour;
  // Per sample, how close the nearest surface drawn is (larger is closer).
  std::unique_ptr<float[]> mCloseness;
};

// The sample rows [first, end) of a rasterizer, drawn by one thread.
class CRasterBand {
public:
  // Clears the band's rows to the background.
  CRasterBand(CRasterizer& raster, int first, int end);

  int first() const { return mFirst; }
  int end() const { return mEnd; }

  // `contours` holds `count` contours: the outline, then its holes; each
  // given as `size` camera-space points and, when `screens` is not null,
  // the same points projected (used where a whole contour is in front of the
  // eye; the camera-space points are only read where a contour is not).
  // Their plane is normal . q = distance, `normal` a unit vector. `constant`
  // is the colour when `paint` is null. Returns false when nothing was drawn.
  bool fill(const CVec3* const* contours, const CScreenPoint* const* screens, const std::size_t* sizes,
            std::size_t count, const CVec3& normal, double distance, unsigned constant, const CFacePaint* paint);
  // A line of about one picture pixel across, in front of everything.
  void line(const CVec3& from, const CVec3& to, unsigned colour);

private:
  struct CEdge {
    double x0, y0, x1, y1;
  };
  void addEdge(double x0, double y0, double x1, double y1, double& top, double& bottom);
  void clipNear(const CVec3* in, std::size_t size);

  CRasterizer& mRaster;
  int mFirst, mEnd;
  // Working storage reused from polygon to polygon.
  std::vector<CVec3> mClipped;
  std::vector<CEdge> mEdges;
  std::vector<double> mCrossings;
};

} // namespace orvtool
