/*
 * Builds an orthonormal frame at the eye and converts points between world and camera space, where
 * x runs right, y up and z is depth along the line of sight. The three factories share frame() and
 * then set the value their projection needs; fitting() first derives an eye position and hands
 * over to perspective(). scale() chooses its formula by mParallel.
 */
#include "CRenderView.h"

#include <algorithm>

namespace orvtool {

void CBounds::add(const CVec3& p) {
  if (empty) {
    low = high = p;
    empty = false;
    return;
  }
  low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

// Documents keep z up; a line of sight along z takes y as up instead.
void CRenderView::frame(const CVec3& eye, const CVec3& target, double roll) {
  mEye = eye;
  CVec3 forward = (target - eye).normalized();
  // Eye and target in one place leave no direction; a zero forward would make right and up zero
  // too.
  if (forward.length() == 0) forward = {0, 1, 0};
  CVec3 worldUp{0, 0, 1};
  if (std::fabs(forward.dot(worldUp)) > 0.999999) worldUp = {0, 1, 0};
  CVec3 right = forward.cross(worldUp).normalized();
  CVec3 up = right.cross(forward);
  // Roll turns the picture about the line of sight.
  double c = std::cos(roll), s = std::sin(roll);
  mRight = right * c + up * s;
  mUp = up * c - right * s;
  mForward = forward;
}

CRenderView CRenderView::perspective(const CVec3& eye, const CVec3& target, double roll, double fieldOfView) {
  CRenderView view;
  view.frame(eye, target, roll);
  double degrees = std::min(170.0, std::max(1.0, fieldOfView));
  view.mHalfAngle = degrees * 3.14159265358979323846 / 360.0;
  return view;
}

CRenderView CRenderView::parallel(const CVec3& eye, const CVec3& target, double roll, double width) {
  CRenderView view;
  view.frame(eye, target, roll);
  view.mParallel = true;
  view.mHalfWidth = width > 0 ? width / 2 : 1.0;
  return view;
}

CRenderView CRenderView::fitting(const CBounds& bounds, double aspect) {
  const double fieldOfView = 50.0;
  CVec3 centre = bounds.empty ? CVec3() : bounds.centre();
  double radius = bounds.empty ? 1.0 : std::max(bounds.radius(), 1e-9);
  // The narrower of the two angles must hold the bounding sphere.
  double halfX = fieldOfView * 3.14159265358979323846 / 360.0;
  double halfY = std::atan(std::tan(halfX) / std::max(aspect, 1e-6));
  // The sphere touches the edge of the view where sin(angle) = radius / distance; 5 percent is
  // added as margin. For aspect 4/3, halfX is 25 degrees, halfY about 19.3 and the distance about
  // 3.18 radii.
  double distance = radius / std::sin(std::min(halfX, halfY)) * 1.05;
  CVec3 direction = CVec3(-1.0, -1.4, 0.9).normalized();
  return perspective(centre + direction * distance, centre, 0.0, fieldOfView);
}

CVec3 CRenderView::toCamera(const CVec3& world) const {
  CVec3 d = world - mEye;
  return {d.dot(mRight), d.dot(mUp), d.dot(mForward)};
}

CVec3 CRenderView::toWorld(const CVec3& camera) const {
  return mEye + mRight * camera.x + mUp * camera.y + mForward * camera.z;
}

double CRenderView::scale(int width) const {
  // With 800 pixels and a half width of 2 this gives 200 pixels per unit.
  return mParallel ? (width / 2.0) / mHalfWidth : (width / 2.0) / std::tan(mHalfAngle);
}

} // namespace orvtool
