// A double turned into an Int32 as a cast truncates it, but saturated at the
// ends of the range instead of overflowing; not-a-number gives 0. Host values
// (colours, factors) can be anything a model file holds.
#pragma once
#include <cstdint>

#include "GSTypes.h"

namespace VEL {

inline Int32 saturatedInt(double value) {
  if (value != value) return 0;
  if (value <= -2147483648.0) return INT32_MIN;
  if (value >= 2147483647.0) return INT32_MAX;
  return static_cast<Int32>(value);
}

} // namespace VEL
