/*
 * Dims a colour while keeping its hue and saturation: sunColor truncates the three doubles to
 * integer components, converts them with toFixedHsv, scales the value alone and converts back with
 * fromFixedHsv. Both conversions must use the same scales, kSixth for a sixth of a turn and kOne
 * for a whole. No state is kept between calls.
 */
#include "SunColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace VEL {
namespace {

constexpr int kSixth = 10922;
constexpr int kOne = 65536;

int toComponent(double c) {
  double v = std::trunc(c * 255);
  // NaN fails this test too, so it gives 0 and never reaches the cast.
  if (!(v > 0)) return 0;
  return v >= 255 ? 255 : static_cast<int>(v);
}

} // namespace

FixedHsv toFixedHsv(int red, int green, int blue) {
  FixedHsv hsv;
  const int high = std::max({red, green, blue});
  const int low = std::min({red, green, blue});
  hsv.value = high;
  // Black keeps hue and saturation at 0; going on would divide by zero.
  if (high == 0) return hsv;
  const int delta = high - low;
  hsv.saturation = delta * 65535 / high;
  if (delta == 0) return hsv;
  int hue;
  if (red == high) hue = (green - blue) * kSixth / delta;
  else if (green == high) hue = 2 * kSixth + (blue - red) * kSixth / delta;
  else hue = 4 * kSixth + (red - green) * kSixth / delta;
  // Magenta (255, 0, 255) arrives as -10922 and wraps to 54614.
  if (hue < 0) hue += kOne;
  hsv.hue = hue % kOne;
  return hsv;
}

TdOrv::COrvColor fromFixedHsv(const FixedHsv& hsv) {
  // 64-bit products: s * f reaches 2^32, beyond a 32-bit long.
  const std::int64_t v = hsv.value;
  const std::int64_t s = hsv.saturation;
  // Six sectors cover 65532 steps, so the cap keeps hues from 65532 up in the last one.
  const int sector = std::min(hsv.hue / kSixth, 5);
  const std::int64_t f = static_cast<std::int64_t>(hsv.hue - sector * kSixth) * kOne / kSixth;  // 0 to 65535
  const std::int64_t p = v * (kOne - s) >> 16;
  const std::int64_t q = v * (kOne - (s * f >> 16)) >> 16;
  const std::int64_t t = v * (kOne - (s * (kOne - f) >> 16)) >> 16;
  std::int64_t r, g, b;
  switch (sector) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  auto byte = [](std::int64_t c) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(c, 0, 255)); };
  return TdOrv::COrvColor(byte(r), byte(g), byte(b));
}

TdOrv::COrvColor sunColor(const double rgb[3], int intensity) {
  FixedHsv hsv = toFixedHsv(toComponent(rgb[0]), toComponent(rgb[1]), toComponent(rgb[2]));
  // An intensity of 50 gives 62 percent, turning a value of 255 into 158.
  const int percent = std::clamp(static_cast<int>(std::trunc(intensity * 1.25)), 0, 100);
  hsv.value = hsv.value * percent / 100;
  return fromFixedHsv(hsv);
}

} // namespace VEL
