// Parallel views: defaults, their own parallel-view options, copying, and
// persistence refused.
#include <gtest/gtest.h>

#include "COrvParallelView.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Every test starts with one view created in the document's collection and reads or changes it
// through the interface. Each view carries its own view information and options record, so the
// tests create a second view wherever separation or copying has to be shown. The document owns the
// views and is released after each test.
struct ParallelViewFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  IOrvParallelView* view = doc ? doc->getParallelViews()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(view, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(ParallelViewFixture, NewParallelViewIsAPlan) {
  EXPECT_STREQ(view->getName(), "");
  EXPECT_EQ(view->getPVType(), 1);
  EXPECT_EQ(view->getViewFlags(), 0);
  EXPECT_EQ(view->getNorthAngle(), 0);
  EXPECT_EQ(view->getSize(), 0);
  EXPECT_EQ(view->getPosition()->x, 0);
  EXPECT_EQ(view->getTarget()->z, 0);
  EXPECT_FALSE(view->getSpecialShading());
  EXPECT_NE(view->getViewInfo(), nullptr);
  // The parallel-view kind of options: written as JPEG.
  EXPECT_EQ(view->getRenderingOpt()->getRenderingOpt()->getOutputType(), 5);
  EXPECT_TRUE(feedback.messages.empty());
}

// Changes the scale of one view from 100 to 250, then checks the two places it could leak to:
// another view and the document's own parallel-view options, both still at 100.
TEST_F(ParallelViewFixture, EachViewOwnsItsOptions) {
  IOrvParallelView* other = doc->getParallelViews()->newOrvObject(-1);
  view->getRenderingOpt()->setParallelScale(250);
  EXPECT_EQ(view->getRenderingOpt()->getParallelScale(), 250);
  EXPECT_EQ(other->getRenderingOpt()->getParallelScale(), 100);
  EXPECT_EQ(doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getParallelViewsOpt()->getParallelScale(), 100);
}

TEST_F(ParallelViewFixture, CopyTakesFieldsViewInfoAndOptions) {
  view->setName("Façade sud");
  // Differs from the default of 1, so a copy that skipped this field would be noticed.
  view->setPVType(0);
  view->setNorthAngle(12.5);
  view->setTarget(COrvVector{4, 5, 6});
  view->setSpecialShading(true);
  // The lock belongs to the nested view information, so it arrives only if the copy goes into that
  // record too.
  view->getViewInfo()->setLocked(true);
  view->getRenderingOpt()->setImageResolution(300);
  auto* copy = static_cast<COrvParallelView*>(doc->getParallelViews()->newOrvObject(-1));
  // copyFrom is a member of the concrete class, hence the two unchecked downcasts.
  copy->copyFrom(*static_cast<COrvParallelView*>(view));
  // The name contains a non-ASCII letter and is compared byte for byte, so the copy must keep its
  // encoding.
  EXPECT_STREQ(copy->getName(), "Façade sud");
  EXPECT_EQ(copy->getPVType(), 0);
  EXPECT_EQ(copy->getNorthAngle(), 12.5);
  EXPECT_EQ(copy->getTarget()->y, 5);
  EXPECT_TRUE(copy->getSpecialShading());
  EXPECT_TRUE(copy->getViewInfo()->getLocked());
  EXPECT_EQ(copy->getRenderingOpt()->getImageResolution(), 300);
}

TEST_F(ParallelViewFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(view->putInXML(nullptr), nullptr);
  EXPECT_FALSE(view->initWithXML(nullptr));
  // Each refused call adds one text, in call order.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvParallelView::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvParallelView::initWithXML : exception (pointer is NULL)"}));
}
