/*
 * Turns host colours into byte colours by scaling and truncating each component, then passing it
 * through one clamp shared by both conversions.
 */
#include "HostColor.h"

#include <cmath>

namespace VEL {
namespace {

unsigned char toByte(double value) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= 255) return 255;
  return static_cast<unsigned char>(value);
}

TdOrv::COrvColor color(unsigned char r, unsigned char g, unsigned char b) { return TdOrv::COrvColor(r, g, b); }

} // namespace

TdOrv::COrvColor hostColor(const double rgb[3]) {
  return color(toByte(std::trunc(rgb[0] * 255)), toByte(std::trunc(rgb[1] * 255)), toByte(std::trunc(rgb[2] * 255)));
}

TdOrv::COrvColor percentColor(const double rgb[3], int percent) {
  // Adding 0.5 before truncation rounds to nearest: 50 percent of 1.0 gives 127.5 + 0.5, so 128.
  auto component = [percent](double c) { return toByte(std::trunc(percent * 0.01 * c * 255 + 0.5)); };
  return color(component(rgb[0]), component(rgb[1]), component(rgb[2]));
}

} // namespace VEL
