// Cameras: defaults in both axis conventions, the one current camera of a
// collection, roll and focal normalisation with the focal message, the
// extension of revisions 3 to 5, and persistence refused.
#include <gtest/gtest.h>

#include <cmath>

#include "CCamera.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks cameras from a document's collection, and one outside any collection, for defaults, the
// current flag, roll, focal and copying. The current camera is a bit in the view flags, so making
// one current has to touch its neighbours in the collection. Roll is brought into range silently,
// while a clipped focal is reported through the document's recorder. The older extension object
// and the camera are two ways to the same flags and depth of field, so a change through one must
// show through the other. The fixture borrows its cameras from the document, which TearDown
// releases.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
const char* const kFocalClipped = "Method setFocal has clipped a value out of range.";

struct CameraFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  TOrvObjectMgr<COrvCamera>* cameras = doc ? doc->getCameras() : nullptr;
  COrvCamera* camera = cameras ? cameras->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(camera, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// Compares exactly, without a tolerance, which suits values that are stored as given. The pointer
// is not checked, so callers must pass a valid one.
void expectVector(const COrvVector* v, double x, double y, double z) {
  EXPECT_EQ(v->x, x);
  EXPECT_EQ(v->y, y);
  EXPECT_EQ(v->z, z);
}

} // namespace

TEST_F(CameraFixture, NewCamera) {
  EXPECT_STREQ(camera->getName(), "View 0");
  EXPECT_EQ(camera->getViewFlags(), 2);
  EXPECT_FALSE(camera->isCurrent());
  EXPECT_TRUE(camera->getViewFlag2());
  EXPECT_EQ(camera->getFocal(), 50);
  // The default roll is a tiny positive number and not zero, so a test for zero does not recognise
  // an untouched camera.
  EXPECT_EQ(camera->getRoll(), 0.00001);
  expectVector(camera->getPosition(), 50, -60, 50);
  expectVector(camera->getTarget(), 50, 50, 50);
  EXPECT_NE(camera->getViewInfo(), nullptr);
  EXPECT_NE(camera->getInsertionObject(), nullptr);
  EXPECT_EQ(camera->getRenderingOpt()->getRenderingOpt()->getWidth(), 320);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST(CCamera, LegacyAxisDocumentKeepsTheGivenDefaults) {
  COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr, EVersionORV(7));
  ASSERT_NE(doc, nullptr);
  COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  // The position (50, -60, 50) of the other convention has y and z exchanged here. The target
  // looks alike in both because its coordinates are equal.
  expectVector(camera->getPosition(), 50, 50, -60);
  expectVector(camera->getTarget(), 50, 50, 50);
  doc->release();
}

TEST_F(CameraFixture, OnlyOneCameraOfTheCollectionIsCurrent) {
  COrvCamera* second = cameras->newOrvObject(-1);
  COrvCamera* third = cameras->newOrvObject(-1);
  camera->setCurrent();
  // Sets the current bit directly, which does not clear it on the others: the first and third
  // camera are both marked until setCurrent runs on the second.
  third->setViewFlags(1 | 2 | 8);
  second->setCurrent();
  EXPECT_FALSE(camera->isCurrent());
  EXPECT_TRUE(second->isCurrent());
  EXPECT_FALSE(third->isCurrent());
  // Only bit 0 is cleared on the others.
  EXPECT_EQ(third->getViewFlags(), 2 | 8);
  // A new camera starts with flags 2, and becoming current adds bit 0, giving 3.
  EXPECT_EQ(second->getViewFlags(), 3);

  // This flag is bit 1, so switching it off takes 3 to 1 and leaves the camera current.
  second->setViewFlag2(false);
  EXPECT_EQ(second->getViewFlags(), 1);
  second->setViewFlag2(true);
  EXPECT_EQ(second->getViewFlags(), 3);
}

TEST(CCamera, CameraOutsideACollectionSetsOnlyItsOwnBit) {
  CCamera camera(nullptr);
  camera.setCurrent();
  EXPECT_EQ(camera.getViewFlags(), 3);
  camera.setFocal(500);  // no document: no message, still clipped
  EXPECT_EQ(camera.getFocal(), 180);
  // Without a document the unsupported revision still gives null; there is just nowhere to report
  // it.
  EXPECT_EQ(camera.getCameraEx(9), nullptr);
}

TEST_F(CameraFixture, RollIsBroughtIntoOneTurn) {
  struct Case {
    double given, stored;
  };
  const Case cases[] = {
      {-kPi / 2, -kPi / 2 + kTwoPi}, {7, 7 - kTwoPi}, {0, 0},   {kTwoPi, kTwoPi},
      {-3 * kTwoPi - 1, -3 * kTwoPi - 1 + 4 * kTwoPi}, {1.5, 1.5},
  };
  // Whole turns are added or taken away: 7 becomes about 0.717, and three turns plus 1 below zero
  // needs four turns added, giving about 5.283. Exactly one turn stays and is not folded to 0. The
  // tolerance allows for rounding in these sums.
  for (const Case& c : cases) {
    camera->setRoll(c.given);
    EXPECT_NEAR(camera->getRoll(), c.stored, 1e-12) << c.given;
  }
  // Far-off and non-finite rolls end inside one turn, without a long loop.
  for (double far : {1e300, -1e300, 1e18, HUGE_VAL, std::nan("")}) {
    // At 1e300 one turn is far smaller than the spacing between neighbouring doubles, so
    // subtracting it changes nothing and a simple loop would never end. NaN would fail both
    // comparisons below, so the stored roll must be a real number.
    camera->setRoll(far);
    EXPECT_GE(camera->getRoll(), 0) << far;
    EXPECT_LE(camera->getRoll(), kTwoPi) << far;
  }
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CameraFixture, FocalIsClippedAndReported) {
  struct Case {
    double given, stored;
    bool reported;
  };
  const Case cases[] = {{200, 180, true}, {30, 30, false}, {-1, 0, true}, {0, 0, false}, {180, 180, false}, {std::nan(""), 0, true}};
  for (const Case& c : cases) {
    // The recorder is emptied for each row because the accepted values 30, 0 and 180 must leave it
    // empty, after rows that do report.
    feedback.clear();
    camera->setFocal(c.given);
    EXPECT_EQ(camera->getFocal(), c.stored) << c.given;
    if (c.reported)
      EXPECT_EQ(feedback.texts(), std::vector<std::string>{kFocalClipped}) << c.given;
    else
      EXPECT_TRUE(feedback.messages.empty()) << c.given;
  }
}

TEST_F(CameraFixture, ExtensionOnlyForRevisionsThreeToFive) {
  for (int version : {3, 4, 5}) {
    COrvCameraExObsolete* ex = camera->getCameraEx(version);
    ASSERT_NE(ex, nullptr) << version;
    // The const and non-const calls must hand out the same object, so that both see the same
    // state.
    EXPECT_EQ(static_cast<const COrvCamera*>(camera)->getCameraEx(version), ex);
  }
  EXPECT_TRUE(feedback.messages.empty());
  // A refused revision gives null and one message. Anything above 5 is called newer and anything
  // below 3 obsolete, so 6, 2 and 20 give the three texts in that order.
  EXPECT_EQ(camera->getCameraEx(6), nullptr);
  EXPECT_EQ(camera->getCameraEx(2), nullptr);
  EXPECT_EQ(static_cast<const COrvCamera*>(camera)->getCameraEx(20), nullptr);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Client is newer than Orv Library!",
                                                         "Client is obsolete for this Orv Library!",
                                                         "Client is newer than Orv Library!"}));
}

TEST_F(CameraFixture, ExtensionSharesViewFlagsAndDepthOfField) {
  COrvCameraExObsolete* ex = camera->getCameraEx(5);
  ASSERT_NE(ex, nullptr);
  IOrvDepthOfField* depth = camera->getViewInfo()->getDepthOfField();
  ex->setViewFlags(5);
  EXPECT_EQ(camera->getViewFlags(), 5);
  ex->setClearnessPoint(COrvVector{1, 2, 3});
  ex->setDepthOfFieldType(3);
  ex->setClearnessDistInv(0.25);
  ex->setClearnessSizeInv(0.5);
  EXPECT_EQ(depth->getClearnessPoint()->y, 2);
  EXPECT_EQ(depth->getType(), 3);
  EXPECT_EQ(depth->getClearnessDistInv(), 0.25);
  EXPECT_EQ(depth->getClearnessSizeInv(), 0.5);
  // Writing from the depth of field side and reading through the extension shows that there is one
  // stored value, not a copy made when the extension was fetched.
  depth->setType(1);
  EXPECT_EQ(ex->getDepthOfFieldType(), 1);
}

TEST_F(CameraFixture, CopyTakesValuesViewInfoAndOptions) {
  camera->setName("Entrée");
  camera->setPosition(COrvVector{1, 2, 3});
  camera->setRoll(1.25);
  camera->setFocal(35);
  camera->setViewFlags(7);
  // This and the compression depth below sit in nested objects, which the copy must fill as well
  // as its own plain values.
  camera->getViewInfo()->setUIValue(4);
  camera->getRenderingOpt()->getCompressionOpt()->setDepth(24);
  auto* copy = static_cast<CCamera*>(cameras->newOrvObject(-1));
  copy->copyFrom(*static_cast<CCamera*>(camera));
  EXPECT_STREQ(copy->getName(), "Entrée");
  expectVector(copy->getPosition(), 1, 2, 3);
  EXPECT_EQ(copy->getRoll(), 1.25);
  EXPECT_EQ(copy->getFocal(), 35);
  EXPECT_EQ(copy->getViewFlags(), 7);
  EXPECT_EQ(copy->getViewInfo()->getUIValue(), 4);
  EXPECT_EQ(copy->getRenderingOpt()->getCompressionOpt()->getDepth(), 24);
}

TEST_F(CameraFixture, PersistenceFailsThroughTheBoundary) {
  // Null makes both operations throw inside; the caller gets null or false and a message naming
  // the method.
  EXPECT_EQ(camera->putInXML(nullptr), nullptr);
  EXPECT_FALSE(camera->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvCamera::putInXML : exception (pointer is NULL)",
                                  "Exception in COrvCamera::initWithXML : exception (pointer is NULL)"}));
}
