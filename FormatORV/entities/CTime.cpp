#include "CTime.h"

#include "ValueClip.h"

namespace TdOrv {

CTime::CTime(int month, int day, int hour, int minute, int year) : mMonth(1), mDay(1), mHour(0), mMinute(0), mYear(year) {
  setMonth(month);
  setDay(day);
  setHour(hour);
  setMinute(minute);
}

// The setters clip silently: a date is often computed by the caller and a
// value one step out of range is meant as the nearest end.
void CTime::setMonth(int month) { mMonth = clip(month, 1, 12); }
void CTime::setDay(int day) { mDay = clip(day, 1, 31); }
void CTime::setHour(int hour) { mHour = clip(hour, 0, 23); }
void CTime::setMinute(int minute) { mMinute = clip(minute, 0, 59); }

} // namespace TdOrv
