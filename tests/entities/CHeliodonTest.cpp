// Heliodons: defaults with the embedded time, place, lens flare and sky light,
// the refused blur levels, the colour index checks and the persistence
// operations failing cleanly.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks heliodons, the sun settings of a document, with the time, place, lens flare and sky light
// embedded in them. The fixture borrows the document's own heliodon, and a recorder declared
// before the document collects what is reported. Bad input is treated in different ways: a blur
// level or colour index out of range is refused with a message, the date and time parts are
// clipped silently, and several other values are stored as given. The tests pin down which rule
// applies to which value.
struct HeliodonFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvHeliodon* heliodon = doc ? doc->getHeliodon() : nullptr;
  void SetUp() override { ASSERT_NE(heliodon, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// Also requires the unused pad byte to be 0. A null colour ends only this helper, not the calling
// test; the label tells which of the many colours failed.
void expectColor(const COrvColor* color, int red, int green, int blue, const std::string& what) {
  ASSERT_NE(color, nullptr) << what;
  EXPECT_EQ(color->pad, 0) << what;
  EXPECT_EQ(color->red, red) << what;
  EXPECT_EQ(color->green, green) << what;
  EXPECT_EQ(color->blue, blue) << what;
}

TEST_F(HeliodonFixture, NewHeliodonDefaults) {
  // The document's own heliodon and one appended later start alike.
  COrvHeliodon* appended = doc->getHeliodons()->newOrvObject(-1);
  ASSERT_NE(appended, nullptr);
  // Both heliodons are compared with the same fixed values, so a difference in how the two are set
  // up would show for one of them.
  for (COrvHeliodon* h : {heliodon, appended}) {
    EXPECT_TRUE(h->getActive());
    EXPECT_STREQ(h->getName(), "Heliodon");
    const COrvTime* time = h->getTime();
    EXPECT_EQ(time->getMonth(), 7);
    EXPECT_EQ(time->getDay(), 14);
    EXPECT_EQ(time->getHour(), 10);
    EXPECT_EQ(time->getMinute(), 0);
    EXPECT_EQ(time->getYear(), 2004);
    const COrvPlace* place = h->getPlace();
    EXPECT_EQ(place->getLongitude(), 0);
    EXPECT_EQ(place->getLatitude(), 0);
    EXPECT_EQ(place->getTimeZone(), 0);
    EXPECT_FALSE(place->getDaylight());
    EXPECT_EQ(h->getSunshine(), 0.5);
    EXPECT_EQ(h->getNorthAngle(), 0.0);
    EXPECT_FALSE(h->getShadow());
    EXPECT_EQ(h->getShadowPower(), 0.8);
    EXPECT_EQ(h->getShadowBlur(), 0);
    EXPECT_FALSE(h->getGlobalIllumination());
    EXPECT_EQ(h->getGlobalIlluminationPower(), 0.5);
    EXPECT_EQ(h->getGlobalIlluminationQuality(), 0);
    EXPECT_FALSE(h->getColored());
    EXPECT_FALSE(h->getRadiosity());
    const IOrvLensFlare* flare = h->getLensFlare();
    EXPECT_FALSE(flare->getUsed());
    EXPECT_EQ(flare->getType(), 0);
    EXPECT_EQ(flare->getSize(), 1.0);
    EXPECT_EQ(flare->getIntensity(), 1.0);
    const IOrvSkylight* sky = h->getSkyLight();
    EXPECT_FALSE(sky->getUsed());
    EXPECT_EQ(sky->getFactor(), 1.0);
    expectColor(sky->getColor(), 235, 255, 255, "sky");
    const int suns[5][3] = {{200, 182, 90}, {230, 230, 225}, {255, 255, 255}, {222, 222, 130}, {212, 135, 80}};
    // The five sun colours are all different, so an entry stored at the wrong index is noticed.
    for (unsigned i = 0; i < 5; ++i)
      expectColor(h->getColor(i), suns[i][0], suns[i][1], suns[i][2], "sun " + std::to_string(i));
  }
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(HeliodonFixture, BlurLevelsOutOfRangeAreRefused) {
  struct {
    int given;
    int stored;
    bool refused;
  } cases[] = {{13, 13, false}, {14, 13, true}, {-1, 13, true}, {0, 0, false}, {1000, 0, true}, {5, 5, false}};
  // The rows depend on their order, since a refused level keeps the one before it: 14 and -1 leave
  // the 13 of the first row, and 1000 leaves 0. Clipping would have turned -1 into 0 and 1000 into
  // 13.
  for (const auto& c : cases) {
    feedback.clear();
    heliodon->setShadowBlur(c.given);
    EXPECT_EQ(heliodon->getShadowBlur(), c.stored) << c.given;
    if (c.refused)
      EXPECT_EQ(feedback.texts(), std::vector<std::string>{"COrvHeliodon::setShadowBlur: invalid blur level"})
          << c.given;
    else
      EXPECT_TRUE(feedback.messages.empty()) << c.given;
  }
}

TEST_F(HeliodonFixture, ColorIndexIsChecked) {
  heliodon->setColor(4, COrvColor(1, 2, 3));
  expectColor(heliodon->getColor(4), 1, 2, 3, "set 4");
  EXPECT_TRUE(feedback.messages.empty());

  // Index 5 is one past the last colour. Reading it reports the mistake but still returns the
  // first colour, so the caller never gets null here.
  expectColor(heliodon->getColor(5), 200, 182, 90, "get 5");
  // The equal addresses show that the fallback is entry 0 itself and not a copy. This second bad
  // read adds its own message, hence two for getColor below.
  EXPECT_EQ(heliodon->getColor(5), heliodon->getColor(0));
  heliodon->setColor(5, COrvColor(9, 9, 9));
  // This is what -1 becomes as an unsigned index; it must be refused like 5 and must not reach the
  // table.
  heliodon->setColor(0xFFFFFFFFu, COrvColor(9, 9, 9));
  // A refused write must change no entry, so none of the first four may have turned to 9, and
  // entry 4 keeps the colour set earlier.
  for (unsigned i = 0; i < 4; ++i) EXPECT_NE(heliodon->getColor(i)->red, 9) << i;
  expectColor(heliodon->getColor(4), 1, 2, 3, "kept 4");
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"COrvHeliodon::getColor: bad index",
                                                         "COrvHeliodon::getColor: bad index",
                                                         "COrvHeliodon::setColor: bad index",
                                                         "COrvHeliodon::setColor: bad index"}));
}

TEST_F(HeliodonFixture, EmbeddedRecordsAreLiveParts) {
  COrvTime* time = heliodon->getTime();
  // Each part is clipped to its own nearest limit: month 13 becomes 12, day 0 becomes 1, hour 24
  // becomes 23 and minute -5 becomes 0. The year 1850 is kept.
  time->setMonth(13);
  time->setDay(0);
  time->setHour(24);
  time->setMinute(-5);
  time->setYear(1850);
  const COrvHeliodon* view = heliodon;
  // The same address through the const view shows that the time is a part of the heliodon, so
  // changes made through the pointer need no setter call to take effect.
  EXPECT_EQ(view->getTime(), time);
  EXPECT_EQ(view->getTime()->getMonth(), 12);
  EXPECT_EQ(view->getTime()->getDay(), 1);
  EXPECT_EQ(view->getTime()->getHour(), 23);
  EXPECT_EQ(view->getTime()->getMinute(), 0);
  EXPECT_EQ(view->getTime()->getYear(), 1850);

  COrvPlace* place = heliodon->getPlace();
  place->setLongitude(140);
  place->setLatitude(2932);
  place->setTimeZone(60);
  place->setDaylight(true);
  EXPECT_EQ(view->getPlace()->getLatitude(), 2932);
  EXPECT_TRUE(view->getPlace()->getDaylight());

  IOrvSkylight* sky = heliodon->getSkyLight();
  sky->setUsed(true);
  // The sky light factor has no lower limit, so a negative one is kept.
  sky->setFactor(-3.0);
  sky->setColor(COrvColor(1, 2, 3));
  EXPECT_TRUE(view->getSkyLight()->getUsed());
  EXPECT_EQ(view->getSkyLight()->getFactor(), -3.0);
  expectColor(view->getSkyLight()->getColor(), 1, 2, 3, "sky");

  heliodon->getLensFlare()->setType(2);
  EXPECT_EQ(view->getLensFlare()->getType(), 2);

  // Unchecked heliodon values are stored as given.
  heliodon->setSunshine(7.5);
  heliodon->setShadowPower(-1.0);
  heliodon->setNorthAngle(725.0);
  heliodon->setName("ArchiCAD Heliodon");
  EXPECT_EQ(heliodon->getSunshine(), 7.5);
  EXPECT_EQ(heliodon->getShadowPower(), -1.0);
  EXPECT_EQ(heliodon->getNorthAngle(), 725.0);
  EXPECT_STREQ(heliodon->getName(), "ArchiCAD Heliodon");
  // A null name is accepted and reads back as an empty string, so getName can still be compared as
  // text.
  heliodon->setName(nullptr);
  EXPECT_STREQ(heliodon->getName(), "");
  // Covers the whole test: neither the clipped time parts nor the values stored as given may
  // report anything.
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(HeliodonFixture, PersistenceFailsCleanly) {
  // A null node must produce a plain null or false and one message per call, with no exception
  // reaching the client.
  EXPECT_EQ(heliodon->putInXML(nullptr), nullptr);
  EXPECT_FALSE(heliodon->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvHeliodon::putInXML : exception (pointer is NULL)",
                                  "Exception in COrvHeliodon::initWithXML : exception (pointer is NULL)"}));
}

} // namespace
