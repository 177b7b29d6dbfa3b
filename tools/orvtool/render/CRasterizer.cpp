/*
 * Scan-converts polygons and lines into a supersampled colour buffer with a closeness value per
 * sample, then averages the samples down to picture pixels. A CRasterizer owns the buffers and the
 * projection; each CRasterBand clears its rows when constructed and writes only to those. fill()
 * projects contours to edges, clipping at the near plane where needed, and walks the rows pairing
 * edge crossings. Lines neither test nor record closeness, so they must be drawn after the
 * polygons they are to cover. resolve() comes last, once the bands have finished.
 */
#include "CRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvtool {
namespace {

// ceil(value - 0.5) as an index kept within [low, high]; far-off values
// (a polygon that passes just in front of the eye projects to huge ones)
// never reach an int conversion out of range.
int sampleIndex(double value, int low, int high) {
  // The negated test also catches NaN, which must not reach the int conversion.
  if (!(value > low)) return low;
  if (!(value < high)) return high;
  // Sample i has its centre at i + 0.5, so this finds the first sample whose centre is at or past
  // the value: 2.3 and 2.5 give 2, 2.6 gives 3. Used for both ends of a span it makes the end
  // exclusive, so neighbours sharing an edge do not both cover a sample on it.
  return std::max(low, std::min(high, static_cast<int>(std::ceil(value - 0.5))));
}

} // namespace

CRasterizer::CRasterizer(int width, int height, int samples, const CRenderView& view, unsigned background)
    : mWidth(width),
      mHeight(height),
      mSamples(samples),
      mBufferWidth(width * samples),
      mBufferHeight(height * samples),
      mView(view),
      mScale(view.scale(width * samples)),
      mNear(1e-6),
      mBackground(background),
      mColour(new unsigned[static_cast<std::size_t>(mBufferWidth) * mBufferHeight]),
      mCloseness(new float[static_cast<std::size_t>(mBufferWidth) * mBufferHeight]) {}

CRasterBand::CRasterBand(CRasterizer& raster, int first, int end) : mRaster(raster), mFirst(first), mEnd(end) {
  const std::size_t from = static_cast<std::size_t>(first) * raster.mBufferWidth;
  const std::size_t to = static_cast<std::size_t>(end) * raster.mBufferWidth;
  std::fill(raster.mColour.get() + from, raster.mColour.get() + to, raster.mBackground);
  // Minus infinity lets the first surface win at whatever depth, including the negative closeness
  // values of a parallel view.
  std::fill(raster.mCloseness.get() + from, raster.mCloseness.get() + to, -std::numeric_limits<float>::infinity());
}

bool CRasterizer::project(const CVec3& q, double& sx, double& sy) const {
  const double cx = mBufferWidth / 2.0, cy = mBufferHeight / 2.0;
  if (mView.isParallel()) {
    sx = cx + mScale * q.x;
    sy = cy - mScale * q.y;
    return true;
  }
  if (q.z <= 0) return false;
  sx = cx + mScale * q.x / q.z;
  sy = cy - mScale * q.y / q.z;
  return true;
}

CScreenPoint CRasterizer::project(const CVec3& camera) const {
  CScreenPoint point{0, 0, false};
  if (!mView.isParallel() && camera.z < mNear) return point;
  double x, y;
  // The bound keeps the conversion to float finite, and NaN fails it too. A point left invalid
  // makes fill() work from the camera-space contour in doubles instead.
  if (!project(camera, x, y) || !(std::fabs(x) < 1e30) || !(std::fabs(y) < 1e30)) return point;
  point.x = static_cast<float>(x);
  point.y = static_cast<float>(y);
  point.valid = true;
  return point;
}

void CRasterizer::resolve(unsigned* picture, int first, int end) const {
  const unsigned count = static_cast<unsigned>(mSamples * mSamples);
  for (int y = first; y < end; ++y)
    for (int x = 0; x < mWidth; ++x) {
      unsigned r = 0, g = 0, b = 0;
      for (int sy = 0; sy < mSamples; ++sy) {
        const unsigned* row = &mColour[static_cast<std::size_t>(y * mSamples + sy) * mBufferWidth + x * mSamples];
        for (int sx = 0; sx < mSamples; ++sx) {
          r += (row[sx] >> 16) & 0xFF;
          g += (row[sx] >> 8) & 0xFF;
          b += row[sx] & 0xFF;
        }
      }
      // Adding half the count rounds to nearest: with 4 samples, two at 255 and two at 0 sum to
      // 510, giving (510 + 2) / 4 = 128.
      picture[static_cast<std::size_t>(y) * mWidth + x] =
          0xFF000000u | ((r + count / 2) / count) << 16 | ((g + count / 2) / count) << 8 | ((b + count / 2) / count);
    }
}

void CRasterBand::addEdge(double x0, double y0, double x1, double y1, double& top, double& bottom) {
  top = std::min(top, std::min(y0, y1));
  bottom = std::max(bottom, std::max(y0, y1));
  // A horizontal edge can never cross a row's centre line, and leaving it out also keeps the slope
  // division in fill() from dividing by zero.
  if (y0 != y1) mEdges.push_back({x0, y0, x1, y1});
}

// Keeps the part of a closed contour in front of the near plane. Clipping
// every contour of a polygon alike keeps its even-odd region.
void CRasterBand::clipNear(const CVec3* in, std::size_t n) {
  mClipped.clear();
  const double near = mRaster.mNear;
  for (std::size_t i = 0; i < n; ++i) {
    const CVec3& a = in[i];
    const CVec3& b = in[i + 1 < n ? i + 1 : 0];
    bool aIn = a.z >= near, bIn = b.z >= near;
    if (aIn) mClipped.push_back(a);
    // One end is in front and the other is not, so b.z - a.z cannot be zero. With z going from 3
    // to -1 the cut falls about three quarters of the way along.
    if (aIn != bIn) mClipped.push_back(a + (b - a) * ((near - a.z) / (b.z - a.z)));
  }
}

bool CRasterBand::fill(const CVec3* const* contours, const CScreenPoint* const* screens, const std::size_t* sizes,
                       std::size_t count, const CVec3& normal, double distance, unsigned constant,
                       const CFacePaint* paint) {
  const CRasterizer& r = mRaster;
  if (count == 0 || sizes[0] < 3 || normal.length() == 0) return false;
  const bool parallel = r.mView.isParallel();
  const double d = distance;

  mEdges.clear();
  double top = std::numeric_limits<double>::infinity(), bottom = -top;
  for (std::size_t c = 0; c < count; ++c) {
    const std::size_t size = sizes[c];
    if (size < 3) continue;
    // A contour wholly in front of the eye uses its projected points.
    bool projected = screens != nullptr;
    // A single invalid point sends the whole contour to the clipping path below.
    for (std::size_t i = 0; projected && i < size; ++i) projected = screens[c][i].valid;
    if (projected) {
      const CScreenPoint* ring = screens[c];
      for (std::size_t i = 0; i < size; ++i) {
        const CScreenPoint& a = ring[i];
        const CScreenPoint& b = ring[i + 1 < size ? i + 1 : 0];
        addEdge(a.x, a.y, b.x, b.y, top, bottom);
      }
      continue;
    }
    const CVec3* ring = contours[c];
    std::size_t n = size;
    if (!parallel) {
      clipNear(contours[c], size);
      ring = mClipped.data();
      n = mClipped.size();
    }
    if (n < 3) continue;
    double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < n; ++i) {
      double sx, sy;
      if (!r.project(ring[i], sx, sy) || !std::isfinite(sx) || !std::isfinite(sy)) return false;
      if (i == 0) {
        firstX = sx;
        firstY = sy;
      } else {
        addEdge(lastX, lastY, sx, sy, top, bottom);
      }
      lastX = sx;
      lastY = sy;
    }
    addEdge(lastX, lastY, firstX, firstY, top, bottom);
  }
  if (mEdges.empty()) return false;

  // The rows are clamped to this band, so a polygon spanning several bands is drawn piecewise
  // without touching their samples.
  const int firstRow = sampleIndex(top, mFirst, mEnd);
  const int lastRow = sampleIndex(bottom, mFirst, mEnd) - 1;
  if (firstRow > lastRow) return false;
  const double cx = r.mBufferWidth / 2.0, cy = r.mBufferHeight / 2.0;
  if (parallel && std::fabs(normal.z) < 1e-12) return false;
  if (!parallel && std::fabs(d) < 1e-300) return false;  // the plane passes through the eye
  const double inverseD = parallel ? 0.0 : 1.0 / d;
  const double inverseNear = 1.0 / r.mNear;
  unsigned* colour = mRaster.mColour.get();
  float* closenessOf = mRaster.mCloseness.get();
  bool drawn = false;
  for (int row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    mCrossings.clear();
    // An edge counts from its upper end up to but not including its lower end, so a vertex shared
    // by two edges going the same way yields one crossing, not two.
    for (const CEdge& e : mEdges)
      if ((e.y0 <= y) != (e.y1 <= y)) mCrossings.push_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
    if (mCrossings.size() < 2) continue;
    if (mCrossings.size() == 2) {
      if (mCrossings[1] < mCrossings[0]) std::swap(mCrossings[0], mCrossings[1]);
    } else {
      std::sort(mCrossings.begin(), mCrossings.end());
    }
    const double b = -(y - cy) / r.mScale;
    // Outline and holes share one sorted list, which gives the even-odd rule: crossings 1, 3, 6, 9
    // paint 1 to 3 and 6 to 9 and leave the hole between.
    for (std::size_t k = 0; k + 1 < mCrossings.size(); k += 2) {
      const int from = sampleIndex(mCrossings[k], 0, r.mBufferWidth);
      const int to = sampleIndex(mCrossings[k + 1], 0, r.mBufferWidth);
      // Closeness of the plane along the row: 1/z for a perspective view
      // (linear in the screen, so no division per sample), -z for a parallel one.
      for (int column = from; column < to; ++column) {
        const double a = (column + 0.5 - cx) / r.mScale;
        float closeness;
        if (parallel) {
          closeness = static_cast<float>(-(d - normal.x * a - normal.y * b) / normal.z);
        } else {
          // A point on the sample's ray is z * (a, b, 1), so normal . q = d gives 1/z directly. A
          // plane facing the eye with normal (0, 0, 1) and d = 4 yields 0.25. Values not above
          // zero lie behind the eye, and those above inverseNear lie before the near plane.
          const double inverse = (normal.x * a + normal.y * b + normal.z) * inverseD;
          if (!(inverse > 0) || inverse > inverseNear) continue;
          closeness = static_cast<float>(inverse);
        }
        const std::size_t index = static_cast<std::size_t>(row) * r.mBufferWidth + column;
        // Strictly closer wins, so of two surfaces at equal depth the one drawn first stays.
        if (!(closeness > closenessOf[index])) continue;
        closenessOf[index] = closeness;
        if (paint) {
          CVec3 point = parallel ? CVec3(a, b, -static_cast<double>(closeness)) : CVec3(a, b, 1.0) * (1.0 / closeness);
          colour[index] = paint->colourAt(point);
        } else {
          colour[index] = constant;
        }
        drawn = true;
      }
    }
  }
  return drawn;
}

void CRasterBand::line(const CVec3& from, const CVec3& to, unsigned colour) {
  const CRasterizer& r = mRaster;
  CVec3 a = from, b = to;
  if (!r.mView.isParallel()) {
    if (a.z < r.mNear && b.z < r.mNear) return;
    if (a.z < r.mNear) a = a + (b - a) * ((r.mNear - a.z) / (b.z - a.z));
    if (b.z < r.mNear) b = b + (a - b) * ((r.mNear - b.z) / (a.z - b.z));
  }
  double x0, y0, x1, y1;
  if (!r.project(a, x0, y0) || !r.project(b, x1, y1)) return;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  // Only the part within the picture (with a margin for the line's width);
  // every band steps along the same part, so bands join seamlessly.
  const double margin = r.mSamples + 1.0;
  // Each picture side narrows the range t0 to t1 of the line that is kept. With one sample the
  // margin is 2, so a line from x = -50 with dx = 100 enters at t = -48 / -100 = 0.48, which is x
  // = -2.
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + margin, r.mBufferWidth + margin - x0, y0 + margin, r.mBufferHeight + margin - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return;
    } else {
      const double t = q[k] / p[k];
      if (p[k] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return;
  x1 = x0 + dx * t1;
  y1 = y0 + dy * t1;
  x0 = x0 + dx * t0;
  y0 = y0 + dy * t0;
  // One step per sample along the longer axis leaves no gaps; the cap bounds the loop.
  const double steps = std::min(1e6, std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
  // The square stamped at each step is mSamples wide: 4 samples cover offsets -2 to 1, and 1
  // sample covers offset 0 alone.
  const int half = r.mSamples / 2;
  for (double i = 0; i <= steps; ++i) {
    const double t = steps > 0 ? i / steps : 0;
    const int px = static_cast<int>(std::floor(x0 + (x1 - x0) * t));
    const int py = static_cast<int>(std::floor(y0 + (y1 - y0) * t));
    for (int dy = -half; dy < r.mSamples - half; ++dy)
      for (int dx = -half; dx < r.mSamples - half; ++dx) {
        const int x = px + dx, y = py + dy;
        if (x < 0 || y < mFirst || x >= r.mBufferWidth || y >= mEnd) continue;
        mRaster.mColour[static_cast<std::size_t>(y) * r.mBufferWidth + x] = colour;
      }
  }
}

} // namespace orvtool
