// The place record embedded in a heliodon. No setter checks its value.
#pragma once
#include "COrvPlace.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CPlace : public TOrvFrontier<COrvPlace> {
public:
  // All zero and no daylight saving unless the owner gives other values.
  explicit CPlace(int longitude = 0, int latitude = 0, int timeZone = 0, bool daylight = false);

  int getLongitude() const override { return mLongitude; }
  void setLongitude(int longitude) override { mLongitude = longitude; }
  int getLatitude() const override { return mLatitude; }
  void setLatitude(int latitude) override { mLatitude = latitude; }
  int getTimeZone() const override { return mTimeZone; }
  void setTimeZone(int timeZone) override { mTimeZone = timeZone; }
  bool getDaylight() const override { return mDaylight; }
  void setDaylight(bool daylight) override { mDaylight = daylight; }

private:
  int mLongitude;
  int mLatitude;
  int mTimeZone;
  bool mDaylight;
};

} // namespace TdOrv
