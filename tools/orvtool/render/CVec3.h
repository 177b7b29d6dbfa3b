// A small 3D vector of doubles for the renderer.
#pragma once
#include <cmath>

namespace orvtool {

struct CVec3 {
  double x = 0, y = 0, z = 0;
  CVec3() = default;
  CVec3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  CVec3 operator+(const CVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  CVec3 operator-(const CVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  CVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  double dot(const CVec3& o) const { return x * o.x + y * o.y + z * o.z; }
  CVec3 cross(const CVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double length() const { return std::sqrt(dot(*this)); }
  // The unit vector, or the zero vector for a zero one.
  CVec3 normalized() const {
    double l = length();
    return l > 0 ? *this * (1.0 / l) : CVec3();
  }
};

} // namespace orvtool
