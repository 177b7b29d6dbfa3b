// Where the picture is taken from: an eye with its frame (right, up, forward)
// and either a horizontal field of view (perspective) or the half width of
// what is seen (parallel). Points go to camera space and then to the pixels
// of a picture of a given size.
#pragma once
#include "CVec3.h"

namespace orvtool {

struct CBounds {
  CVec3 low, high;
  bool empty = true;
  void add(const CVec3& p);
  CVec3 centre() const { return (low + high) * 0.5; }
  double radius() const { return (high - low).length() * 0.5; }
};

class CRenderView {
public:
  // A perspective view from `eye` towards `target`, turned by `roll` radians
  // about the line of sight; `fieldOfView` in degrees across the width.
  static CRenderView perspective(const CVec3& eye, const CVec3& target, double roll, double fieldOfView);
  // A parallel view along eye -> target that shows `width` across.
  static CRenderView parallel(const CVec3& eye, const CVec3& target, double roll, double width);
  // The three-quarter view, from the front left and above, that shows all of `bounds`.
  static CRenderView fitting(const CBounds& bounds, double aspect);

  bool isParallel() const { return mParallel; }
  const CVec3& eye() const { return mEye; }
  const CVec3& forward() const { return mForward; }
  const CVec3& right() const { return mRight; }
  const CVec3& up() const { return mUp; }

  CVec3 toCamera(const CVec3& world) const;
  CVec3 toWorld(const CVec3& camera) const;
  // Pixels per unit at depth 1 (perspective) or per unit (parallel) for a
  // picture `width` pixels wide.
  double scale(int width) const;

private:
  void frame(const CVec3& eye, const CVec3& target, double roll);

  bool mParallel = false;
  CVec3 mEye, mForward{0, 1, 0}, mRight{1, 0, 0}, mUp{0, 0, 1};
  double mHalfAngle = 0.4;   // perspective: half the horizontal field of view, radians
  double mHalfWidth = 1.0;   // parallel
};

} // namespace orvtool
