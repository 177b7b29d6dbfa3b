// Panorama links: defaults, silent clipping of both ends, hot spot index and
// component clipping, copying, and persistence refused.
#include <gtest/gtest.h>

#include "COrvR.h"
#include "CVRPanoLink.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Each test starts with a new link in the first panorama of a fresh document. A link stores the
// same set of values for two ends, so the tests set one end and then look at the other to catch
// mixed-up fields. Values outside their range are moved to the nearest limit without a message,
// which is why the feedback is expected to stay empty. The two helpers below choose the accessor
// by end, so that one loop can cover both.
struct LinkFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvPanoLink* link = doc ? doc->getPanoramas()->getOrvObject(0)->getPanoLinks()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(link, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// Hot spot access by end: 0 is the first end, 1 the second.
COrvVector2D read(const COrvPanoLink* link, int end, int index) {
  // Starts with 99 in both components, so a getter that wrote nothing would not pass for one that
  // returned zero.
  COrvVector2D out{99, 99};
  COrvVector2D* got = end == 0 ? link->getHotspot1(&out, index) : link->getHotspot2(&out, index);
  // The getter returns the address it was given, which allows its result to be used directly.
  EXPECT_EQ(got, &out);
  return out;
}

void write(COrvPanoLink* link, int end, int index, const COrvVector2D& value) {
  if (end == 0)
    link->setHotspot1(index, value);
  else
    link->setHotspot2(index, value);
}

} // namespace

TEST_F(LinkFixture, NewLinkIsAllZero) {
  EXPECT_EQ(link->getIndex1(), 0);
  EXPECT_EQ(link->getIndex2(), 0);
  // Non-zero starting values prove that the getters really write the zeros.
  COrvVector d1{9, 9, 9}, d2{9, 9, 9};
  link->getDirection1(&d1);
  link->getDirection2(&d2);
  for (const COrvVector& d : {d1, d2}) {
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.z, 0);
  }
  EXPECT_EQ(link->getZoom1(), 0);
  EXPECT_EQ(link->getZoom2(), 0);
  EXPECT_EQ(link->getVerticalPan1(), 0);
  EXPECT_EQ(link->getVerticalPan2(), 0);
  for (int end = 0; end < 2; ++end)
    for (int i = 0; i < 5; ++i) {
      COrvVector2D h = read(link, end, i);
      EXPECT_EQ(h.x, 0);
      EXPECT_EQ(h.y, 0);
    }
}

TEST_F(LinkFixture, EndsAreKeptApartAndClippedSilently) {
  struct Case {
    // Pointers to members let one table drive four setter and getter pairs.
    void (COrvPanoLink::*set)(double);
    double (COrvPanoLink::*get)() const;
    double given, stored;
  };
  // Zoom is limited to 0 through 1, so 1.5 becomes 1 and -1 becomes 0. The vertical pan goes down
  // to -1, so -2 becomes -1, while 0.75 is in range and stays.
  const Case cases[] = {
      {&COrvPanoLink::setZoom1, &COrvPanoLink::getZoom1, 1.5, 1},
      {&COrvPanoLink::setZoom2, &COrvPanoLink::getZoom2, -1, 0},
      {&COrvPanoLink::setVerticalPan1, &COrvPanoLink::getVerticalPan1, -2, -1},
      {&COrvPanoLink::setVerticalPan2, &COrvPanoLink::getVerticalPan2, 0.75, 0.75},
  };
  for (const Case& c : cases) {
    (link->*c.set)(c.given);
    EXPECT_EQ((link->*c.get)(), c.stored) << c.given;
  }
  // Each setter reached only its own end.
  EXPECT_EQ(link->getZoom1(), 1);
  // All four values are read again after the loop, because a setter that also changed the other
  // end could pass its own check inside it.
  EXPECT_EQ(link->getZoom2(), 0);
  EXPECT_EQ(link->getVerticalPan1(), -1);
  EXPECT_EQ(link->getVerticalPan2(), 0.75);

  link->setIndex1(3);
  // Node indices are stored as given, even negative ones. The link does not compare them with the
  // panorama's nodes.
  link->setIndex2(-4);
  link->setDirection2(COrvVector{1, 2, 3});
  EXPECT_EQ(link->getIndex1(), 3);
  EXPECT_EQ(link->getIndex2(), -4);
  COrvVector d1{}, d2{};
  EXPECT_EQ(link->getDirection1(&d1), &d1);
  link->getDirection2(&d2);
  // Only the second direction was set, so the first must still be zero.
  EXPECT_EQ(d1.z, 0);
  EXPECT_EQ(d2.y, 2);
  // A null destination is allowed and gives null back.
  EXPECT_EQ(link->getDirection1(nullptr), nullptr);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LinkFixture, HotspotIndexAndComponentsAreClipped) {
  struct Case {
    int given;
    COrvVector2D value;
    // The index at which the value is expected to land after the given index has been clipped.
    int at;
    COrvVector2D stored;
  };
  // Index 7 lands on hot spot 4 and -2 on hot spot 0. Hot spot 0 keeps its components as given, so
  // {3, -3} and {5, 5} stay, whereas the same {3, -3} at hot spot 4 becomes {1, -1}. Components
  // are limited separately: {0.5, -1.5} becomes {0.5, -1}.
  const Case cases[] = {
      {7, {3, -3}, 4, {1, -1}},   {0, {3, -3}, 0, {3, -3}},       {-2, {5, 5}, 0, {5, 5}},
      {2, {0.5, -1.5}, 2, {0.5, -1}}, {4, {-0.25, 0.25}, 4, {-0.25, 0.25}},
  };
  for (int end = 0; end < 2; ++end)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "end " << end + 1 << " index " << c.given);
      write(link, end, c.given, c.value);
      COrvVector2D got = read(link, end, c.at);
      EXPECT_EQ(got.x, c.stored.x);
      EXPECT_EQ(got.y, c.stored.y);
    }
  // Getters clip the index too: above 4 reads hot spot 4, below 0 hot spot 0.
  link->setHotspot1(4, COrvVector2D{0.1, 0.2});
  // The two outermost hot spots get different values, so the reads at 9 and -1 show which one the
  // getter chose.
  link->setHotspot1(0, COrvVector2D{0.3, 0.4});
  EXPECT_EQ(read(link, 0, 9).y, 0.2);
  EXPECT_EQ(read(link, 0, -1).y, 0.4);
  EXPECT_EQ(link->getHotspot1(nullptr, 1), nullptr);
  // The second end was written by its own setter only.
  link->setHotspot2(1, COrvVector2D{0.9, 0.9});
  // No case above wrote hot spot 1 of the first end, so it must still be zero after the second
  // end's was set.
  EXPECT_EQ(read(link, 0, 1).x, 0);
  EXPECT_TRUE(feedback.messages.empty());
}

// Zoom, pan, direction and hot spot are each set on one end only, with values inside their limits,
// so clipping cannot blur the comparison.
TEST_F(LinkFixture, CopyTakesBothEnds) {
  link->setIndex1(1);
  link->setIndex2(2);
  link->setDirection1(COrvVector{1, 0, 0});
  link->setZoom2(0.5);
  link->setVerticalPan1(0.25);
  link->setHotspot2(3, COrvVector2D{0.5, -0.5});
  COrvPanoLink* other = doc->getPanoramas()->getOrvObject(0)->getPanoLinks()->newOrvObject(-1);
  // copyFrom belongs to the concrete link class, so both interface pointers are downcast.
  static_cast<CVRPanoLink*>(other)->copyFrom(*static_cast<CVRPanoLink*>(link));
  EXPECT_EQ(other->getIndex1(), 1);
  EXPECT_EQ(other->getIndex2(), 2);
  COrvVector d{};
  EXPECT_EQ(other->getDirection1(&d)->x, 1);
  EXPECT_EQ(other->getZoom2(), 0.5);
  EXPECT_EQ(other->getVerticalPan1(), 0.25);
  // Reads the hot spot back at the same end and index where it was written, the second end and
  // index 3.
  EXPECT_EQ(read(other, 1, 3).y, -0.5);
}

TEST_F(LinkFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(link->putInXML(nullptr), nullptr);
  EXPECT_FALSE(link->initWithXML(nullptr));
  // A null parent or source gives null or false, and the cause goes to the feedback under the
  // interface's name.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvPanoLink::putInXML : exception (pointer is NULL)",
                                  "Exception in COrvPanoLink::initWithXML : exception (pointer is NULL)"}));
}
