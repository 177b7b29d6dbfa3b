// The time and place records: defaults and the clipping of the time setters.
#include <gtest/gtest.h>

#include "CPlace.h"
#include "CTime.h"

namespace {

using namespace TdOrv;

// The record is read through a const COrvTime reference, so the defaults are checked by way of the
// base type's const getters. With no arguments the clock part is midnight, unlike the sun study,
// whose start time is set to 10:00.
TEST(TimeRecord, PlainRecordStartsOnFirstJanuary2004) {
  CTime record;
  const COrvTime& time = record;
  EXPECT_EQ(time.getMonth(), 1);
  EXPECT_EQ(time.getDay(), 1);
  EXPECT_EQ(time.getHour(), 0);
  EXPECT_EQ(time.getMinute(), 0);
  EXPECT_EQ(time.getYear(), 2004);
}

// Each row pairs a setter with its getter as member pointers, so one loop can drive them all. A
// value past either end is stored as the nearest allowed one: month 13 becomes 12, month 0 becomes
// 1, hour -1 becomes 0. The year has no range, so 1850 and even -3 come back as given.
TEST(TimeRecord, SettersClipSilentlyAndYearIsFree) {
  CTime record(7, 14, 10, 0, 2004);
  COrvTime& time = record;
  struct {
    void (COrvTime::*set)(int);
    int (COrvTime::*get)() const;
    int given, stored;
  } cases[] = {
      {&COrvTime::setMonth, &COrvTime::getMonth, 13, 12},  {&COrvTime::setMonth, &COrvTime::getMonth, 0, 1},
      {&COrvTime::setMonth, &COrvTime::getMonth, 12, 12},  {&COrvTime::setDay, &COrvTime::getDay, 0, 1},
      {&COrvTime::setDay, &COrvTime::getDay, 32, 31},      {&COrvTime::setDay, &COrvTime::getDay, 31, 31},
      {&COrvTime::setHour, &COrvTime::getHour, 24, 23},    {&COrvTime::setHour, &COrvTime::getHour, -1, 0},
      {&COrvTime::setMinute, &COrvTime::getMinute, -5, 0}, {&COrvTime::setMinute, &COrvTime::getMinute, 60, 59},
      {&COrvTime::setYear, &COrvTime::getYear, 1850, 1850}, {&COrvTime::setYear, &COrvTime::getYear, -3, -3},
  };
  for (const auto& c : cases) {
    (time.*c.set)(c.given);
    EXPECT_EQ((time.*c.get)(), c.stored) << c.given;
  }
  // The day is not checked against the month.
  time.setMonth(2);
  // The month is already February here, so a check of the day against it would change this 31.
  time.setDay(31);
  EXPECT_EQ(time.getDay(), 31);
}

// The arguments are month, day, hour, minute and year; leaving the year out gives 2004.
TEST(TimeRecord, OwnerDefaultsAreClippedLikeSetters) {
  CTime heliodonTime(7, 14, 10, 0);
  EXPECT_EQ(heliodonTime.getMonth(), 7);
  EXPECT_EQ(heliodonTime.getDay(), 14);
  EXPECT_EQ(heliodonTime.getHour(), 10);
  EXPECT_EQ(heliodonTime.getYear(), 2004);
  // Each of the first four arguments is out of range and must be clipped by the constructor
  // itself: month 0 to 1, day 40 to 31, hour 30 to 23, minute 99 to 59.
  CTime outOfRange(0, 40, 30, 99, 1999);
  EXPECT_EQ(outOfRange.getMonth(), 1);
  EXPECT_EQ(outOfRange.getDay(), 31);
  EXPECT_EQ(outOfRange.getHour(), 23);
  EXPECT_EQ(outOfRange.getMinute(), 59);
}

TEST(PlaceRecord, DefaultsAndUncheckedSetters) {
  CPlace record;
  COrvPlace& place = record;
  EXPECT_EQ(place.getLongitude(), 0);
  EXPECT_EQ(place.getLatitude(), 0);
  EXPECT_EQ(place.getTimeZone(), 0);
  EXPECT_FALSE(place.getDaylight());
  // Place setters store what they are given: unlike the time setters, they leave -20000 as it is.
  place.setLongitude(-20000);
  place.setLatitude(2932);
  place.setTimeZone(60);
  place.setDaylight(true);
  EXPECT_EQ(place.getLongitude(), -20000);
  EXPECT_EQ(place.getLatitude(), 2932);
  EXPECT_EQ(place.getTimeZone(), 60);
  EXPECT_TRUE(place.getDaylight());
}

} // namespace
