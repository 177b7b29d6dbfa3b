// Sun-study options: frequency, period and duration defaults, the whole
// frequency value, the embedded times changed in place, copies.
#include <gtest/gtest.h>

#include <climits>

#include "CHeliodonOpt.h"
#include "COrvR.h"

using namespace TdOrv;

// The sun study is reached through the extended manager, as a client does it. The range runs from
// 1 January 10:00 to 31 December 15:00, so both times differ from the plain record's midnight
// default.
TEST(CHeliodonOpt, NewDocumentSunStudy) {
  COrvMgr* doc = COrvMgr::createDocument();
  ASSERT_NE(doc, nullptr);
  COrvHeliodonOpt* sun = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getHeliodonOpt();
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(sun->getFrequencyType(), 1);
  EXPECT_EQ(sun->getFrequencyUnit(), 1);
  EXPECT_EQ(sun->getFrequencyValue(), 0.0);
  EXPECT_EQ(sun->getMovieDuration(), 15.0);
  EXPECT_FALSE(sun->getAllRange());
  const COrvTime* start = sun->getStartTime();
  EXPECT_EQ(start->getMonth(), 1);
  EXPECT_EQ(start->getDay(), 1);
  EXPECT_EQ(start->getHour(), 10);
  EXPECT_EQ(start->getMinute(), 0);
  const COrvTime* end = sun->getEndTime();
  EXPECT_EQ(end->getMonth(), 12);
  EXPECT_EQ(end->getDay(), 31);
  EXPECT_EQ(end->getHour(), 15);
  EXPECT_EQ(end->getMinute(), 0);
  // Both forms give the embedded record.
  EXPECT_EQ(sun->getStartTime(), static_cast<const COrvHeliodonOpt*>(sun)->getStartTime());
  // The getter hands out the embedded record and not a copy, so a change made through the pointer
  // shows at the next call.
  sun->getEndTime()->setHour(18);
  EXPECT_EQ(sun->getEndTime()->getHour(), 18);
  // The options and both times were obtained from the document, so they are not used after this
  // release.
  doc->release();
}

// The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would
// give -3. A value too large for an int, such as 1e12, must be limited to INT_MAX before any
// conversion, because converting an out-of-range double to int is undefined in C++.
TEST(CHeliodonOpt, FrequencyValueIsWhole) {
  CHeliodonOpt sun(nullptr);
  const struct {
    double given;
    double stored;
  } cases[] = {{2.9, 2}, {-2.9, -2}, {30, 30}, {1e12, INT_MAX}};
  for (const auto& c : cases) {
    sun.setFrequencyValue(c.given);
    EXPECT_EQ(sun.getFrequencyValue(), c.stored) << c.given;
  }
}

// The source gets values unlike those of a new document's sun study, such as duration 20 against
// 15 and width 640 against 320, so a field the copy skips would show. The copy has to reach the
// nested records too: both times, the rendering options and the compression options.
TEST(CHeliodonOpt, CopyTakesEverything) {
  CHeliodonOpt source(nullptr);
  source.setFrequencyType(2);
  source.setFrequencyUnit(4);
  source.setFrequencyValue(3);
  source.setMovieDuration(20);
  source.setAllRange(true);
  source.getStartTime()->setMonth(3);
  source.getEndTime()->setYear(2010);
  source.rendering().setWidth(640);
  source.compression().setFrameRate(12);
  CHeliodonOpt target(nullptr);
  target.copyFrom(source);
  EXPECT_EQ(target.getFrequencyType(), 2);
  EXPECT_EQ(target.getFrequencyUnit(), 4);
  EXPECT_EQ(target.getFrequencyValue(), 3.0);
  EXPECT_EQ(target.getMovieDuration(), 20.0);
  EXPECT_TRUE(target.getAllRange());
  EXPECT_EQ(target.getStartTime()->getMonth(), 3);
  EXPECT_EQ(target.getEndTime()->getYear(), 2010);
  EXPECT_EQ(target.getRenderingOpt()->getWidth(), 640);
  EXPECT_EQ(target.getCompressionOpt()->getFrameRate(), 12.0);
}
