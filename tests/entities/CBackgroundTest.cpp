// The background: defaults in both axis conventions, the combined type of
// older files in both directions, the line power rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CBackground.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks the background of a document: its starting values, the mapping between one combined type
// and the separate image and colour types, and the limits on line power. The fixture borrows the
// background from a document created with a recorder, which must be declared before it, and
// releasing the document ends both. The legacy axes test makes its own document because the
// version is chosen at creation, and must release it itself.
struct BackgroundFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvBackground* background = doc ? doc->getBackground() : nullptr;
  void SetUp() override { ASSERT_NE(background, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(BackgroundFixture, NewDocumentBackground) {
  EXPECT_EQ(background->getImageType(), 0);
  EXPECT_EQ(background->getColorType(), 2);
  EXPECT_EQ(background->getType(), 1);
  EXPECT_EQ(background->getColor()->red, 255);
  EXPECT_EQ(background->getColor()->green, 255);
  EXPECT_EQ(background->getColor()->blue, 255);
  EXPECT_EQ(background->getSecondColor()->red, 0);
  EXPECT_EQ(background->getSecondColor()->green, 100);
  EXPECT_EQ(background->getSecondColor()->blue, 255);
  const COrvVector* up = background->getUpDirection();
  EXPECT_EQ(up->x, 1.296153);
  EXPECT_EQ(up->y, 0.0);
  EXPECT_EQ(up->z, 1.0);
  EXPECT_EQ(background->getLinePower(), 1.0);
  EXPECT_STREQ(background->getURL(), "");
  EXPECT_EQ(background->getOriginObsolete(), 0.0);
  EXPECT_EQ(background->getOrigin(), 0.0);
  EXPECT_TRUE(background->getUseDefault());
}

TEST(CBackground, LegacyAxesDocumentKeepsTheLegacyUpDirection) {
  COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr, EVersionORV(7));
  ASSERT_NE(doc, nullptr);
  // Same default as in the other convention with y and z exchanged: (1.296153, 0, 1) there is
  // (1.296153, 1, 0) here.
  const COrvVector* up = doc->getBackground()->getUpDirection();
  EXPECT_EQ(up->x, 1.296153);
  EXPECT_EQ(up->y, 1.0);
  EXPECT_EQ(up->z, 0.0);
  doc->release();
}

TEST_F(BackgroundFixture, CombinedTypeBothWays) {
  // setType(t) -> image type, colour type, and getType() gives t back.
  const int table[7][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  // Types 0 to 2 stand for colour types 1 to 3 without an image, and types 3 to 6 for image types
  // 1 to 4 with colour type 0. So t = 1 gives (0, 2), and t = 5 gives (3, 0).
  for (int t = 0; t < 7; ++t) {
    background->setType(t);
    EXPECT_EQ(background->getImageType(), table[t][0]) << t;
    EXPECT_EQ(background->getColorType(), table[t][1]) << t;
    EXPECT_EQ(background->getType(), t) << t;
  }
  // An image wins over the colour scheme; no scheme at all reads as uniform.
  background->setImageType(3);
  background->setColorType(2);
  // Image type 3 alone decides the result, 3 + 2 = 5; colour type 2 would have read as 1.
  EXPECT_EQ(background->getType(), 5);
  background->setImageType(0);
  background->setColorType(0);
  // The pair (0, 0) reads as 0, the same as (0, 1), so reading the type and setting it again would
  // turn colour type 0 into 1.
  EXPECT_EQ(background->getType(), 0);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(BackgroundFixture, LinePowerRule) {
  const char* clipped = "Method setLinePower has clipped a value out of range.";
  const struct {
    double given;
    double stored;
    bool reported;
  } cases[] = {{5, 1, false},   {9.99, 1, false}, {10, 10, false}, {50, 50, false},
               {100, 100, false}, {150, 100, true}, {-3, 1, true},
               {NAN, 1, true}};
  // Small values such as 5 and 9.99 become 1 silently, while 10 to 100 is kept. Only a value above
  // 100, a negative one or NaN is reported: 150 becomes 100, and -3 and NaN become 1.
  for (const auto& c : cases) {
    feedback.clear();
    background->setLinePower(c.given);
    EXPECT_EQ(background->getLinePower(), c.stored) << c.given;
    EXPECT_EQ(feedback.texts(), c.reported ? std::vector<std::string>{clipped} : std::vector<std::string>{})
        << c.given;
  }
}

TEST_F(BackgroundFixture, UrlNullIsEmptyAndCopyTakesValues) {
  background->setURL("file:///sky.jpg");
  EXPECT_STREQ(background->getURL(), "file:///sky.jpg");
  // The length of 2 must survive, since the direction is stored as given and not normalised.
  background->setUpDirection(COrvVector{0, 0, 2});
  background->setOriginObsolete(3);
  CBackground copy(nullptr);
  copy.copyFrom(*static_cast<CBackground*>(background));
  EXPECT_STREQ(copy.getURL(), "file:///sky.jpg");
  EXPECT_EQ(copy.getUpDirection()->z, 2.0);
  EXPECT_EQ(copy.getOriginObsolete(), 3.0);
  background->setURL(nullptr);
  EXPECT_STREQ(background->getURL(), "");
}
