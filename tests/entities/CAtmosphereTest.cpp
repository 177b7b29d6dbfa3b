// The atmosphere: defaults, the clipping table with its messages, the far
// distance clipped without a message, and records without a document storing
// what they get.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CAtmosphere.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks the atmosphere in two situations: inside a document, where setters clip and mostly report
// it, and as a loose record without a document, where the same inputs are stored unchanged. One
// table drives both through member pointers; the document test compares with the stored value and
// message of a row, the loose test with the given value. The fixture borrows the atmosphere from
// the document, so the pointer is valid only until TearDown releases the document. The recorder is
// declared first because the document is created with its address.
struct AtmosphereFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvAtmosphere* atmosphere = doc ? doc->getAtmosphere() : nullptr;
  void SetUp() override { ASSERT_NE(atmosphere, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// One row of the clipping table. The setter and getter are pointers to members of the interface,
// so a row can be applied to the document's atmosphere and to a loose CAtmosphere alike. Both must
// name the same value, or the row would compare unrelated members.
struct Case {
  const char* name;
  void (COrvAtmosphere::*set)(double);
  double (COrvAtmosphere::*get)() const;
  double given;
  double stored;
  const char* message;  // null: no message
};

// The densities are held to 0 to 1, with both edges accepted silently. Scale, noise and far
// distance have only a lower bound of 0, so a scale of 1e6 stays. The near distance has no lower
// bound at 0: -5 is kept. A new row is also run without a document, where its given value must
// come back untouched.
const Case kCases[] = {
    {"high above", &COrvAtmosphere::setHighDensity, &COrvAtmosphere::getHighDensity, 1.5, 1.0,
     "Method setHighDensity has clipped a value out of range."},
    {"high below", &COrvAtmosphere::setHighDensity, &COrvAtmosphere::getHighDensity, -0.1, 0.0,
     "Method setHighDensity has clipped a value out of range."},
    {"high edge", &COrvAtmosphere::setHighDensity, &COrvAtmosphere::getHighDensity, 1.0, 1.0, nullptr},
    {"medium above", &COrvAtmosphere::setMediumDensity, &COrvAtmosphere::getMediumDensity, 2.0, 1.0,
     "Method setMediumDensity has clipped a value out of range."},
    {"medium edge", &COrvAtmosphere::setMediumDensity, &COrvAtmosphere::getMediumDensity, 0.0, 0.0, nullptr},
    {"low below", &COrvAtmosphere::setLowDensity, &COrvAtmosphere::getLowDensity, -3.0, 0.0,
     "Method setLowDensity has clipped a value out of range."},
    {"low inside", &COrvAtmosphere::setLowDensity, &COrvAtmosphere::getLowDensity, 0.25, 0.25, nullptr},
    {"scale negative", &COrvAtmosphere::setScale, &COrvAtmosphere::getScale, -1.0, 0.0,
     "Method setScale has clipped a value out of range."},
    {"scale large", &COrvAtmosphere::setScale, &COrvAtmosphere::getScale, 1e6, 1e6, nullptr},
    {"noise negative", &COrvAtmosphere::setNoise, &COrvAtmosphere::getNoise, -2.0, 0.0,
     "Method setNoise has clipped a value out of range."},
    {"noise positive", &COrvAtmosphere::setNoise, &COrvAtmosphere::getNoise, 7.0, 7.0, nullptr},
    {"far negative", &COrvAtmosphere::setDistanceMaximum, &COrvAtmosphere::getDistanceMaximum, -5.0, 0.0, nullptr},
    {"near negative", &COrvAtmosphere::setDistanceMinimum, &COrvAtmosphere::getDistanceMinimum, -5.0, -5.0, nullptr},
    // Not a number (a file may hold "nan") is out of range and counts as negative.
    {"high not a number", &COrvAtmosphere::setHighDensity, &COrvAtmosphere::getHighDensity, NAN, 0.0,
     "Method setHighDensity has clipped a value out of range."},
    {"scale not a number", &COrvAtmosphere::setScale, &COrvAtmosphere::getScale, NAN, 0.0,
     "Method setScale has clipped a value out of range."},
    {"noise not a number", &COrvAtmosphere::setNoise, &COrvAtmosphere::getNoise, NAN, 0.0,
     "Method setNoise has clipped a value out of range."},
    {"far not a number", &COrvAtmosphere::setDistanceMaximum, &COrvAtmosphere::getDistanceMaximum, NAN, 0.0, nullptr},
};

} // namespace

TEST_F(AtmosphereFixture, NewDocumentAtmosphere) {
  EXPECT_FALSE(atmosphere->getUsed());
  const COrvColor* color = atmosphere->getColor();
  EXPECT_EQ(color->red, 221);
  EXPECT_EQ(color->green, 221);
  EXPECT_EQ(color->blue, 221);
  EXPECT_EQ(atmosphere->getHighDensity(), 0.6);
  EXPECT_EQ(atmosphere->getMediumDensity(), 0.6);
  EXPECT_EQ(atmosphere->getLowDensity(), 0.6);
  EXPECT_EQ(atmosphere->getScale(), 2.0);
  EXPECT_EQ(atmosphere->getDistanceMinimum(), 0.0);
  EXPECT_EQ(atmosphere->getDistanceMaximum(), 0.0);
  EXPECT_EQ(atmosphere->getNoise(), 0.0);
  EXPECT_TRUE(atmosphere->getUseDefault());
}

TEST_F(AtmosphereFixture, SettersClipAndReport) {
  for (const Case& c : kCases) {
    // All rows share one atmosphere and one recorder, so a message left from the previous row
    // would spoil the comparison.
    feedback.clear();
    (atmosphere->*c.set)(c.given);
    // The getter is checked even when a message is expected, because clipping still stores a
    // value: 1.5 for the high density is reported and becomes 1.0.
    EXPECT_EQ((atmosphere->*c.get)(), c.stored) << c.name;
    // The whole list is compared with a single text, so a setter that reports twice fails as well
    // as one that stays silent.
    if (c.message)
      EXPECT_EQ(feedback.texts(), std::vector<std::string>{c.message}) << c.name;
    else
      EXPECT_TRUE(feedback.messages.empty()) << c.name;
  }
}

TEST(CAtmosphere, WithoutDocumentStoresWhatItGets) {
  // With no document the range rules do not apply: a high density of 1.5 stays 1.5 and a far
  // distance of -5 stays -5.
  CAtmosphere loose(nullptr);
  for (const Case& c : kCases) {
    (loose.*c.set)(c.given);
    // NaN is unequal even to itself, so an equality check would fail although the value was kept.
    if (std::isnan(c.given))
      EXPECT_TRUE(std::isnan((loose.*c.get)())) << c.name;
    else
      EXPECT_EQ((loose.*c.get)(), c.given) << c.name;
  }
}

TEST_F(AtmosphereFixture, CopyTakesEveryValue) {
  // Each value set from here on differs from the one a new document has, and lies within its range
  // so that no clipping blurs the comparison.
  atmosphere->setUsed(true);
  atmosphere->setColor(COrvColor(9, 8, 7));
  atmosphere->setHighDensity(0.1);
  atmosphere->setMediumDensity(0.2);
  atmosphere->setLowDensity(0.3);
  atmosphere->setScale(4);
  atmosphere->setDistanceMinimum(-1);
  atmosphere->setDistanceMaximum(50);
  atmosphere->setNoise(0.5);
  atmosphere->setUseDefault(false);
  CAtmosphere copy(nullptr);
  copy.copyFrom(*static_cast<CAtmosphere*>(atmosphere));
  EXPECT_TRUE(copy.getUsed());
  EXPECT_EQ(copy.getColor()->red, 9);
  EXPECT_EQ(copy.getColor()->blue, 7);
  EXPECT_EQ(copy.getHighDensity(), 0.1);
  EXPECT_EQ(copy.getMediumDensity(), 0.2);
  EXPECT_EQ(copy.getLowDensity(), 0.3);
  EXPECT_EQ(copy.getScale(), 4.0);
  EXPECT_EQ(copy.getDistanceMinimum(), -1.0);
  EXPECT_EQ(copy.getDistanceMaximum(), 50.0);
  EXPECT_EQ(copy.getNoise(), 0.5);
  EXPECT_FALSE(copy.getUseDefault());
  // Copying takes the values but not the tie to the source's document, so the copy remains a loose
  // record.
  EXPECT_EQ(copy.document(), nullptr);
}
