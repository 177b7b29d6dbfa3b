// The progress meter of point and polygon passes.
#include <gtest/gtest.h>

#include "CORV.h"
#include "CProgressMeter.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Steps through all 50 items and then finishes, so the upper bound of two covers a report from
// finish() as well. The first report must carry the polygon base, 1000 of 2000.
TEST(ProgressMeter, FewItemsReportAtMostTwice) {
  RecordingFeedback feedback;
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
  CProgressMeter meter(doc, CProgressMeter::kPolygonsBase, CProgressMeter::kSpan, CProgressMeter::kMax, 50);
  for (int i = 0; i < 50; ++i) meter.step(i);
  meter.finish();
  ASSERT_GE(feedback.progressCalls.size(), 1u);
  EXPECT_LE(feedback.progressCalls.size(), 2u);
  EXPECT_EQ(feedback.progressCalls[0], std::make_pair(1000, 2000));
  doc->release();
}

// The feedback answers false to its first progress call, and the meter must turn that into a
// runtime_error. A single recorded call shows that the loop of 100000 steps stopped right there.
TEST(ProgressMeter, CancelOnFirstReportRaises) {
  RecordingFeedback feedback;
  feedback.cancelAtCall = 1;
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
  CProgressMeter meter(doc, CProgressMeter::kPointsBase, CProgressMeter::kSpan, CProgressMeter::kMax, 100000);
  EXPECT_THROW(
      {
        for (int i = 0; i < 100000; ++i) meter.step(i);
      },
      std::runtime_error);
  EXPECT_EQ(feedback.progressCalls.size(), 1u);
  doc->release();
}

// A null document is allowed: both step() and finish() must pass without throwing.
TEST(ProgressMeter, WithoutDocumentNothingIsReported) {
  CProgressMeter meter(nullptr, 0, 1000, 2000, 10);
  EXPECT_NO_THROW({
    for (int i = 0; i < 10; ++i) meter.step(i);
    meter.finish();
  });
}

} // namespace
