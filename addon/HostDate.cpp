/*
 * Converts a day number and a minute count by walking a table of month lengths.
 */
#include "HostDate.h"

#include <algorithm>

namespace VEL {

CalendarTime calendarTime(int dayOfYear, int minutesOfDay) {
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  CalendarTime time;
  // Holding n to 364 keeps the loop inside the table; day 59 leaves 28, then 0, giving 1 March.
  int n = std::clamp(dayOfYear, 0, 364);
  int month = 0;
  while (n >= kMonthDays[month]) n -= kMonthDays[month++];
  time.month = month + 1;
  time.day = n + 1;
  const int minutes = std::clamp(minutesOfDay, 0, 24 * 60 - 1);
  time.hour = minutes / 60;
  time.minute = minutes % 60;
  return time;
}

} // namespace VEL
