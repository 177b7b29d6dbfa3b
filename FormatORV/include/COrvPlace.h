// A geographic place: where the sun of a heliodon is seen from.
#pragma once

namespace TdOrv {

class COrvPlace {
public:
  // Whole minutes of arc.
  virtual int getLongitude() const = 0;
  virtual void setLongitude(int longitude) = 0;
  // Whole minutes of arc.
  virtual int getLatitude() const = 0;
  virtual void setLatitude(int latitude) = 0;
  // Offset from universal time in whole minutes.
  virtual int getTimeZone() const = 0;
  virtual void setTimeZone(int timeZone) = 0;
  // True while daylight saving time applies.
  virtual bool getDaylight() const = 0;
  virtual void setDaylight(bool daylight) = 0;
  virtual ~COrvPlace() {}
};

} // namespace TdOrv
