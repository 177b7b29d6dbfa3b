// The time record embedded in heliodons, sun-study settings and plants.
#pragma once
#include "COrvTime.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CTime : public TOrvFrontier<COrvTime> {
public:
  // A plain record starts at 1 January 2004, 00:00; owners pass their own
  // defaults. The values go through the setters, so they are clipped alike.
  explicit CTime(int month = 1, int day = 1, int hour = 0, int minute = 0, int year = 2004);

  int getMonth() const override { return mMonth; }
  void setMonth(int month) override;
  int getDay() const override { return mDay; }
  void setDay(int day) override;
  int getHour() const override { return mHour; }
  void setHour(int hour) override;
  int getMinute() const override { return mMinute; }
  void setMinute(int minute) override;
  int getYear() const override { return mYear; }
  void setYear(int year) override { mYear = year; }

private:
  int mMonth;
  int mDay;
  int mHour;
  int mMinute;
  int mYear;
};

} // namespace TdOrv
