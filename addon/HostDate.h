// The host's date and time of day (day of the year, minutes of the day) as a
// calendar date in a year of 365 days.
#pragma once

namespace VEL {

struct CalendarTime {
  int month = 1;   // 1 to 12
  int day = 1;     // 1 is the first of the month
  int hour = 0;
  int minute = 0;
};

// Day 0 is the first of January and 364 the 31st of December; a day outside
// 0 to 364 is held at the nearest end of the year, minutes outside one day
// (0 to 1439) likewise.
CalendarTime calendarTime(int dayOfYear, int minutesOfDay);

} // namespace VEL
