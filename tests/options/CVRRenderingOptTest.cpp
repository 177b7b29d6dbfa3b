// Panorama and parallel-view options forward to the rendering options of the
// view options they hold, and to nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Holds the values themselves, taken when it is built. A kept pointer would not do, since it would
// show the changed record on both sides of the comparison.
struct Snapshot {
  int width, height, reflections, outputType, antialias, scale, resolution, level;
  bool scaleOn;
  explicit Snapshot(const COrvRenderingOpt* r)
      : width(r->getWidth()),
        height(r->getHeight()),
        reflections(r->getNbReflection()),
        outputType(r->getOutputType()),
        antialias(r->getAntialias()),
        scale(r->getParallelScale()),
        resolution(r->getImageResolution()),
        level(r->getPanoramaResolution()),
        scaleOn(r->getScaleOn()) {}
};

// The feedback is declared first because createDocument takes its address, and the document is
// released in TearDown before the feedback goes away. The null checks let a failed creation end in
// the SetUp assertion instead of a crash.
struct ForwardFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvMgrEx* ex = doc ? doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT) : nullptr;
  void SetUp() override { ASSERT_NE(ex, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

// Three rendering records are watched: the one inside the panorama's view options, which must
// change, and those of the image options and of the document itself, which must not. Setting level
// 3 through the panorama options must leave the inner record's sizes, reflections, output type,
// antialiasing, scale and image resolution as they were.
TEST_F(ForwardFixture, PanoramaResolutionChangesOnlyTheResolutionLevel) {
  COrvPanoramaRenderingOpt* panorama = ex->getVRRenderingOpt();
  const COrvRenderingOpt* inner = ex->getPanoramaViewOpt()->getRenderingOpt();
  // Comparing addresses shows that the panorama options have no second rendering record that could
  // drift from the view options' one.
  EXPECT_EQ(panorama->getRenderingOpt(), inner);
  const Snapshot before(inner);
  // Taken before the setter runs, so that a change leaking into the image options can be seen
  // afterwards.
  const Snapshot imageBefore(ex->getImageRenderingOpt()->getRenderingOpt());
  panorama->setPanoramaResolution(3);
  EXPECT_EQ(panorama->getPanoramaResolution(), 3);
  const Snapshot after(inner);
  EXPECT_EQ(after.level, 3);
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
  EXPECT_EQ(after.reflections, before.reflections);
  EXPECT_EQ(after.outputType, before.outputType);
  EXPECT_EQ(after.antialias, before.antialias);
  EXPECT_EQ(after.scale, before.scale);
  EXPECT_EQ(after.resolution, before.resolution);
  EXPECT_EQ(ex->getImageRenderingOpt()->getRenderingOpt()->getPanoramaResolution(), imageBefore.level);
  EXPECT_EQ(ex->getRenderingOpt()->getPanoramaResolution(), 1);
  // The forwarded setter keeps its own rule and message.
  panorama->setPanoramaResolution(-1);
  // The -1 is clipped to 0 in the inner record. The single message in the list also shows that the
  // earlier, valid 3 reported nothing.
  EXPECT_EQ(inner->getPanoramaResolution(), 0);
  EXPECT_EQ(feedback.texts(),
            std::vector<std::string>{"Method setPanoramaResolution has clipped a value out of range."});
}

// The values are written through the parallel-views options and read from the inner record. Scale
// 250 and resolution 300 must arrive there, while the inner panorama level stays 1 and the
// document's own scale stays 100.
TEST_F(ForwardFixture, ParallelViewsForwardScaleAndResolution) {
  IOrvParallelViewsOpt* parallel = ex->getParallelViewsOpt();
  const COrvRenderingOpt* inner = ex->getParallelViewOpt()->getRenderingOpt();
  EXPECT_EQ(parallel->getRenderingOpt(), inner);
  EXPECT_TRUE(parallel->getScaleOn());
  EXPECT_EQ(parallel->getParallelScale(), 100);
  EXPECT_EQ(parallel->getImageResolution(), 72);
  parallel->setScaleOn(false);
  parallel->setParallelScale(250);
  parallel->setImageResolution(300);
  EXPECT_FALSE(inner->getScaleOn());
  EXPECT_EQ(inner->getParallelScale(), 250);
  EXPECT_EQ(inner->getImageResolution(), 300);
  EXPECT_EQ(inner->getPanoramaResolution(), 1);
  EXPECT_EQ(ex->getRenderingOpt()->getParallelScale(), 100);
  // -2 is stored as 0 and reported once; the list would be longer if any of the three valid calls
  // above had reported something too.
  parallel->setParallelScale(-2);
  EXPECT_EQ(parallel->getParallelScale(), 0);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Method setParallelScale has clipped a value out of range."});
}
