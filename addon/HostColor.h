// Host colours (three doubles from 0 to 1) as document colours.
#pragma once
#include "OrvTypes.h"

namespace VEL {

// (0, red x 255, green x 255, blue x 255), each truncated; components outside
// 0 to 1 are held at the nearest end, so that no byte wraps.
TdOrv::COrvColor hostColor(const double rgb[3]);

// A material colour: each component the truncation of
// percent x 0.01 x component x 255 + 0.5, held within 0 to 255.
TdOrv::COrvColor percentColor(const double rgb[3], int percent);

} // namespace VEL
