// Camera paths: defaults, the two not-negative values with their messages,
// the owned point and key lists, copying, and persistence refused.
#include <gtest/gtest.h>

#include <cmath>

#include "CAnimation.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Exercises a camera path that belongs to a real document, with a recorder as the document's
// feedback so that reported messages can be compared as text. Each test starts from a fresh
// document and one path appended to its collection. The members depend on their order: the
// recorder must exist before the document that gets its address, and the document before the path.
// SetUp stops a test before its body when no path came back; TearDown runs even then, so it checks
// the document first. Releasing the document is the only cleanup, and the path must not be used
// after it.
struct CameraPathFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  IOrvCameraPath* path = doc ? doc->getCameraPaths()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(path, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(CameraPathFixture, NewCameraPath) {
  EXPECT_STREQ(path->getName(), "Sequence 0");
  EXPECT_FALSE(path->getViewFlags());
  EXPECT_TRUE(path->getActive());
  EXPECT_EQ(path->getDuration(), 4.0);
  EXPECT_EQ(path->getNbXImage(), 0);
  EXPECT_FALSE(path->getSpeedOn());
  EXPECT_EQ(path->getSpeed(), 0);
  EXPECT_TRUE(path->getPathClosed());
  EXPECT_EQ(path->getPoints()->getNbObjects(), 0);
  EXPECT_EQ(path->getCamKeys()->getNbObjects(), 0);
  EXPECT_NE(path->getViewInfo(), nullptr);
  EXPECT_EQ(path->getCurrentTime(), 0);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CameraPathFixture, NegativeDurationAndImageCountAreStoredAsZeroAndReported) {
  path->setDuration(-2);
  EXPECT_EQ(path->getDuration(), 0);
  path->setNbXImage(-5);
  EXPECT_EQ(path->getNbXImage(), 0);
  // NaN compares false with everything, so a plain "less than zero" test would let it through. It
  // has to end as zero with a message, just like -2.
  path->setDuration(std::nan(""));
  EXPECT_EQ(path->getDuration(), 0);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Method setDuration has clipped a value out of range.",
                                                         "Method setNbXImage has clipped a value out of range.",
                                                         "Method setDuration has clipped a value out of range."}));
  // Drops the three messages above, so the empty check at the end covers only the accepted values.
  // Zero is the edge of the range and must not be reported.
  feedback.clear();
  path->setDuration(0);
  path->setDuration(12.5);
  path->setNbXImage(0);
  path->setNbXImage(30);
  EXPECT_EQ(path->getDuration(), 12.5);
  EXPECT_EQ(path->getNbXImage(), 30);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CameraPathFixture, PointsAndKeysKeepTheirOrder) {
  TOrvObjectMgr<COrvVector>* points = path->getPoints();
  // Index -1 appends, giving x = 0, 1, 2. The insertion at index 0 that follows shifts these up,
  // so the list reads -1, 0, 1, 2 and x equals i - 1.
  for (int i = 0; i < 3; ++i) *points->newOrvObject(-1) = COrvVector{double(i), 0, 0};
  *points->newOrvObject(0) = COrvVector{-1, 0, 0};
  ASSERT_EQ(points->getNbObjects(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points->getOrvObject(i)->x, i - 1);
  TOrvObjectMgr<COrvCamKey>* keys = path->getCamKeys();
  keys->newOrvObject(-1)->setKeyType(1);
  keys->newOrvObject(-1)->setKeyType(4);
  // Takes the key at index 1 to index 0, so the types 1, 4 become 4, 1.
  keys->moveObject(1, 0);
  EXPECT_EQ(keys->getOrvObject(0)->getKeyType(), 4);
  EXPECT_EQ(keys->getOrvObject(1)->getKeyType(), 1);
}

TEST_F(CameraPathFixture, CopyTakesPointsKeysAndViewInfo) {
  path->setName("Tour");
  path->setSpeedOn(true);
  path->setSpeed(3);
  path->setPathClosed(false);
  path->setCurrentTime(1.5);
  *path->getPoints()->newOrvObject(-1) = COrvVector{1, 2, 3};
  path->getCamKeys()->newOrvObject(-1)->setFocal(24);
  path->getViewInfo()->setHeliodonName("Nord");
  auto* copy = static_cast<CAnimation*>(doc->getCameraPaths()->newOrvObject(-1));
  *copy->getPoints()->newOrvObject(-1) = COrvVector{9, 9, 9};
  // The target already holds the point (9, 9, 9). Finding a single point with y = 2 afterwards
  // shows that the list is replaced and not appended to.
  copy->copyFrom(*static_cast<CAnimation*>(path));
  EXPECT_STREQ(copy->getName(), "Tour");
  EXPECT_TRUE(copy->getSpeedOn());
  EXPECT_EQ(copy->getSpeed(), 3);
  EXPECT_FALSE(copy->getPathClosed());
  EXPECT_EQ(copy->getCurrentTime(), 1.5);
  ASSERT_EQ(copy->getPoints()->getNbObjects(), 1);
  EXPECT_EQ(copy->getPoints()->getOrvObject(0)->y, 2);
  ASSERT_EQ(copy->getCamKeys()->getNbObjects(), 1);
  EXPECT_EQ(copy->getCamKeys()->getOrvObject(0)->getFocal(), 24);
  // Different addresses show that the key was duplicated; a shared key would let a change in one
  // path alter the other.
  EXPECT_NE(copy->getCamKeys()->getOrvObject(0), path->getCamKeys()->getOrvObject(0));
  EXPECT_STREQ(copy->getViewInfo()->getHeliodonName(), "Nord");
}

TEST_F(CameraPathFixture, PersistenceFailsThroughTheBoundary) {
  // The failure on a null node does not leave the call as an exception: the caller sees null or
  // false, and the message names the interface method that failed.
  EXPECT_EQ(path->putInXML(nullptr), nullptr);
  EXPECT_FALSE(path->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvCameraPath::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvCameraPath::initWithXML : exception (pointer is NULL)"}));
}
