// A date and time of day: the sun position of a heliodon, the period of a sun
// study, the season of a 3D plant.
#pragma once

namespace TdOrv {

class COrvTime {
public:
  // 1 to 12; other values are clipped.
  virtual int getMonth() const = 0;
  virtual void setMonth(int month) = 0;
  // 1 to 31, not checked against the month; other values are clipped.
  virtual int getDay() const = 0;
  virtual void setDay(int day) = 0;
  // 0 to 23; other values are clipped.
  virtual int getHour() const = 0;
  virtual void setHour(int hour) = 0;
  // 0 to 59; other values are clipped.
  virtual int getMinute() const = 0;
  virtual void setMinute(int minute) = 0;
  // Stored as given.
  virtual int getYear() const = 0;
  virtual void setYear(int year) = 0;
  virtual ~COrvTime() {}
};

} // namespace TdOrv
