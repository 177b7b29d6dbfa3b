/*
 * Converts the quality to a whole number and copies the settings.
 */
#include "CRadiosityControl.h"

#include <climits>

namespace TdOrv {

int truncateToInt(double value) {
  // Not a number is the one value unequal to itself; without this test it would pass both range
  // tests and reach the cast.
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

void CRadiosityControl::setQuality(double quality) { mQuality = truncateToInt(quality); }

void CRadiosityControl::copyFrom(const CRadiosityControl& other) {
  mUsed = other.mUsed;
  mQuality = other.mQuality;
  mFactor = other.mFactor;
}

} // namespace TdOrv
