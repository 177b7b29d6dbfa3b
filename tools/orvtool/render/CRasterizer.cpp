#include "CRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvtool {

CRasterizer::CRasterizer(int width, int height, int samples, const CRenderView& view, unsigned background)
    : mWidth(width),
      mHeight(height),
      mSamples(samples),
      mBufferWidth(width * samples),
      mBufferHeight(height * samples),
      mView(view),
      mScale(view.scale(width * samples)),
      mNear(1e-6),
      mColour(static_cast<std::size_t>(mBufferWidth) * mBufferHeight, background),
      mDepth(static_cast<std::size_t>(mBufferWidth) * mBufferHeight, std::numeric_limits<float>::infinity()) {}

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

// Keeps the part of a closed contour in front of the near plane. Clipping
// every contour of a polygon alike keeps its even-odd region.
void CRasterizer::clipNear(const std::vector<CVec3>& in, std::vector<CVec3>& out) const {
  out.clear();
  if (mView.isParallel()) {
    out = in;
    return;
  }
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CVec3& a = in[i];
    const CVec3& b = in[(i + 1) % n];
    bool aIn = a.z >= mNear, bIn = b.z >= mNear;
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      double t = (mNear - a.z) / (b.z - a.z);
      out.push_back(a + (b - a) * t);
    }
  }
}

bool CRasterizer::fill(const std::vector<std::vector<CVec3>>& contours, unsigned constant, const CFacePaint* paint) {
  if (contours.empty() || contours[0].size() < 3) return false;
  // The plane n.q = d through the outline (Newell's normal).
  const std::vector<CVec3>& outline = contours[0];
  CVec3 normal, centre;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const CVec3& a = outline[i];
    const CVec3& b = outline[(i + 1) % outline.size()];
    normal = normal + CVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    centre = centre + a;
  }
  centre = centre * (1.0 / outline.size());
  normal = normal.normalized();
  if (normal.length() == 0) return false;
  const double d = normal.dot(centre);

  mEdges.clear();
  double top = std::numeric_limits<double>::infinity(), bottom = -top;
  for (const std::vector<CVec3>& contour : contours) {
    if (contour.size() < 3) continue;
    clipNear(contour, mClipped);
    const std::size_t n = mClipped.size();
    if (n < 3) continue;
    double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < n; ++i) {
      double sx, sy;
      if (!project(mClipped[i], sx, sy)) return false;
      if (!std::isfinite(sx) || !std::isfinite(sy)) return false;
      if (i == 0) {
        firstX = sx;
        firstY = sy;
      } else if (lastY != sy) {
        mEdges.push_back({lastX, lastY, sx, sy});
      }
      lastX = sx;
      lastY = sy;
      top = std::min(top, sy);
      bottom = std::max(bottom, sy);
    }
    if (lastY != firstY) mEdges.push_back({lastX, lastY, firstX, firstY});
  }
  if (mEdges.empty()) return false;

  const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  const int lastRow = std::min(mBufferHeight - 1, static_cast<int>(std::ceil(bottom - 0.5)) - 1);
  const double cx = mBufferWidth / 2.0, cy = mBufferHeight / 2.0;
  const bool parallel = mView.isParallel();
  if (parallel && std::fabs(normal.z) < 1e-12) return false;
  bool drawn = false;
  for (int row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    mCrossings.clear();
    for (const CEdge& e : mEdges)
      if ((e.y0 <= y) != (e.y1 <= y)) mCrossings.push_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
    if (mCrossings.size() < 2) continue;
    std::sort(mCrossings.begin(), mCrossings.end());
    const double b = -(y - cy) / mScale;
    for (std::size_t k = 0; k + 1 < mCrossings.size(); k += 2) {
      int from = std::max(0, static_cast<int>(std::ceil(mCrossings[k] - 0.5)));
      int to = std::min(mBufferWidth, static_cast<int>(std::ceil(mCrossings[k + 1] - 0.5)));
      for (int column = from; column < to; ++column) {
        const double a = (column + 0.5 - cx) / mScale;
        CVec3 point;
        if (parallel) {
          point = {a, b, (d - normal.x * a - normal.y * b) / normal.z};
        } else {
          const double denominator = normal.x * a + normal.y * b + normal.z;
          if (std::fabs(denominator) < 1e-12) continue;
          const double z = d / denominator;
          if (z < mNear) continue;
          point = {a * z, b * z, z};
        }
        const std::size_t index = static_cast<std::size_t>(row) * mBufferWidth + column;
        const float depth = static_cast<float>(point.z);
        if (!(depth < mDepth[index])) continue;
        mDepth[index] = depth;
        mColour[index] = paint ? paint->colourAt(point) : constant;
        drawn = true;
      }
    }
  }
  return drawn;
}

void CRasterizer::line(const CVec3& from, const CVec3& to, unsigned colour) {
  CVec3 a = from, b = to;
  if (!mView.isParallel()) {
    if (a.z < mNear && b.z < mNear) return;
    if (a.z < mNear) a = a + (b - a) * ((mNear - a.z) / (b.z - a.z));
    if (b.z < mNear) b = b + (a - b) * ((mNear - b.z) / (a.z - b.z));
  }
  double x0, y0, x1, y1;
  if (!project(a, x0, y0) || !project(b, x1, y1)) return;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  const double steps = std::min(1e6, std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
  const int half = mSamples / 2;
  for (double i = 0; i <= steps; ++i) {
    const double t = steps > 0 ? i / steps : 0;
    const int px = static_cast<int>(std::floor(x0 + (x1 - x0) * t));
    const int py = static_cast<int>(std::floor(y0 + (y1 - y0) * t));
    for (int dy = -half; dy < mSamples - half; ++dy)
      for (int dx = -half; dx < mSamples - half; ++dx) {
        const int x = px + dx, y = py + dy;
        if (x < 0 || y < 0 || x >= mBufferWidth || y >= mBufferHeight) continue;
        mColour[static_cast<std::size_t>(y) * mBufferWidth + x] = colour;
      }
  }
}

std::vector<unsigned> CRasterizer::resolve() const {
  std::vector<unsigned> picture(static_cast<std::size_t>(mWidth) * mHeight);
  const unsigned count = static_cast<unsigned>(mSamples * mSamples);
  for (int y = 0; y < mHeight; ++y)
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
      picture[static_cast<std::size_t>(y) * mWidth + x] =
          0xFF000000u | ((r + count / 2) / count) << 16 | ((g + count / 2) / count) << 8 | ((b + count / 2) / count);
    }
  return picture;
}

} // namespace orvtool
