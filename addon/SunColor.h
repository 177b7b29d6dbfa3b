// The sun light's colour: the host's sun colour with its brightness (the
// value of hue, saturation and value) scaled by the sun intensity.
#pragma once
#include "OrvTypes.h"

namespace VEL {

// Hue, saturation and value in 16-bit fixed point: value is the largest
// component (0 to 255), saturation (value - smallest) x 65535 / value, hue in
// 65536ths of a turn with 10922 a sixth, starting at red.
struct FixedHsv {
  int hue = 0;
  int saturation = 0;
  int value = 0;
};

FixedHsv toFixedHsv(int red, int green, int blue);
// Back to red, green and blue; the products with (65536 - x) are shifted right by 16.
TdOrv::COrvColor fromFixedHsv(const FixedHsv& hsv);

// The sun colour (three doubles from 0 to 1) times 255, its value scaled by L
// percent, L the truncation of intensity x 1.25 and at most 100 (at least 0).
TdOrv::COrvColor sunColor(const double rgb[3], int intensity);

} // namespace VEL
