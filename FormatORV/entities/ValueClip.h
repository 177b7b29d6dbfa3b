// Clipping of setter values into their range.
#pragma once

namespace TdOrv {

// The value held within [low, high]; a value that compares with neither bound
// (not a number) is kept.
template <class T>
T clip(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}

// The same, but a value that is not a number takes the lower bound.
inline double clipOrLow(double value, double low, double high) {
  return value >= low ? (value > high ? high : value) : low;
}

} // namespace TdOrv
