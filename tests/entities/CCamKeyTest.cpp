// Camera keys: defaults and the silent clipping of every ranged value.
#include <gtest/gtest.h>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Reaches a key the way a client does: a new path in the document's collection, then a new key in
// that path. Ownership follows the same chain, so releasing the document ends the key as well. The
// recorder is there to prove silence, since the key has a document it could report through.
struct CamKeyFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvCamKey* key = doc ? doc->getCameraPaths()->newOrvObject(-1)->getCamKeys()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(key, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(CamKeyFixture, NewKeyIsAllZero) {
  EXPECT_EQ(key->getPitch(), 0);
  EXPECT_EQ(key->getFocal(), 0);
  EXPECT_EQ(key->getKeyType(), 0);
  EXPECT_EQ(key->getFadingDuration(), 0);
  EXPECT_EQ(key->getFadingNbImages(), 0);
  EXPECT_EQ(key->getHorizontalAngle(), 0);
  EXPECT_EQ(key->getVerticalAngle(), 0);
  EXPECT_EQ(key->getAnticipation(), 0);
  EXPECT_EQ(key->getBezierSection(), 0);
  EXPECT_EQ(key->getBezierT(), 0);
  EXPECT_EQ(key->getBezierTransition(), 0);
  EXPECT_EQ(key->getBezierTransitionT(), 0);
  EXPECT_EQ(key->getTarget()->x, 0);
}

TEST_F(CamKeyFixture, RangedValuesClipSilently) {
  // Covers the setters that take a double. The integer setters return a bool and are checked one
  // by one after the loop.
  struct Case {
    const char* name;
    void (COrvCamKey::*set)(double);
    double (COrvCamKey::*get)() const;
    double given, stored;
  };
  // Focal is limited to 0 to 180 and pitch to 0 to 360, so 200 becomes 180 and 361 becomes 360.
  // Anticipation is cut at 1, and the bezier parameters show a lower limit of 0 and an upper limit
  // of 1. The horizontal angle has no range: -720, two full turns back, is kept.
  const Case cases[] = {
      {"focal above", &COrvCamKey::setFocal, &COrvCamKey::getFocal, 200, 180},
      {"focal below", &COrvCamKey::setFocal, &COrvCamKey::getFocal, -1, 0},
      {"pitch below", &COrvCamKey::setPitch, &COrvCamKey::getPitch, -10, 0},
      {"pitch above", &COrvCamKey::setPitch, &COrvCamKey::getPitch, 361, 360},
      {"pitch inside", &COrvCamKey::setPitch, &COrvCamKey::getPitch, 90, 90},
      {"anticipation", &COrvCamKey::setAnticipation, &COrvCamKey::getAnticipation, 1.5, 1},
      {"bezier t", &COrvCamKey::setBezierT, &COrvCamKey::getBezierT, -0.5, 0},
      {"transition t", &COrvCamKey::setBezierTransitionT, &COrvCamKey::getBezierTransitionT, 2, 1},
      {"transition t inside", &COrvCamKey::setBezierTransitionT, &COrvCamKey::getBezierTransitionT, 0.75, 0.75},
      {"angle unranged", &COrvCamKey::setHorizontalAngle, &COrvCamKey::getHorizontalAngle, -720, -720},
  };
  for (const Case& c : cases) {
    (key->*c.set)(c.given);
    EXPECT_EQ((key->*c.get)(), c.stored) << c.name;
  }
  // The return value tells whether the number was taken as given: -3 is stored as 0 and answers
  // false, 4 is stored and answers true. With no message sent, this is the caller's sign of a
  // clipped value.
  EXPECT_FALSE(key->setBezierSection(-3));
  EXPECT_EQ(key->getBezierSection(), 0);
  EXPECT_TRUE(key->setBezierSection(4));
  EXPECT_EQ(key->getBezierSection(), 4);
  EXPECT_FALSE(key->setBezierTransition(-1));
  EXPECT_EQ(key->getBezierTransition(), 0);
  EXPECT_TRUE(key->setBezierTransition(2));
  EXPECT_EQ(key->getBezierTransition(), 2);
  // Checked once at the end, so it covers the whole table and the integer setters. The camera's
  // own setFocal differs here: it reports its clipping.
  EXPECT_TRUE(feedback.messages.empty());
}
