// Camera keys: defaults and the silent clipping of every ranged value.
#include <gtest/gtest.h>

#include "../native/NativeTestSupport.h"
#include "CCamKey.h"
#include "COrvR.h"
#include "CXMLCursor.h"
#include "FakeDocument.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks one camera key in two ways: through a document, for its defaults and clipping, and as a
// loose record, for its XML element. The fixture reaches its key through a new camera path, so
// path and key both live until TearDown releases the document. Its recorder is there to prove
// silence, as no setter used here may report. The element test needs no real document: a fake
// owner supplies the axis convention to the cursors that write and read the tree.
struct CamKeyFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  // The path itself is not kept in a member; it stays in the document's collection, which keeps
  // the key's list alive.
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

// Unlike the camera's focal, a key's focal is clipped without a message, as are the other ranged
// values. The limits are 0 to 180 for focal, 0 to 360 for pitch and 0 to 1 for anticipation and
// the two Bezier parameters.
TEST_F(CamKeyFixture, RangedValuesClipSilently) {
  struct Case {
    const char* name;
    void (COrvCamKey::*set)(double);
    double (COrvCamKey::*get)() const;
    double given, stored;
  };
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
  // The rows run on the same key, so each one overwrites what the row before it left in that
  // value.
  for (const Case& c : cases) {
    (key->*c.set)(c.given);
    EXPECT_EQ((key->*c.get)(), c.stored) << c.name;
  }
  // The integer setters tell the caller through their result: false means the value was negative
  // and 0 was stored in its place, not that the old value was kept.
  EXPECT_FALSE(key->setBezierSection(-3));
  EXPECT_EQ(key->getBezierSection(), 0);
  EXPECT_TRUE(key->setBezierSection(4));
  EXPECT_EQ(key->getBezierSection(), 4);
  EXPECT_FALSE(key->setBezierTransition(-1));
  EXPECT_EQ(key->getBezierTransition(), 0);
  EXPECT_TRUE(key->setBezierTransition(2));
  EXPECT_EQ(key->getBezierTransition(), 2);
  EXPECT_TRUE(feedback.messages.empty());
}

// A key's element, in the order of its items, and the same values read back.
TEST(CamKeyElement, WritesEveryItemInOrderAndReadsThemBack) {
  OrvTest::FakeDocument owner;  // y and z exchanged, like a legacy-axes client
  // This makes the cursors exchange y and z on the way out and on the way in; without it the
  // expected text below would not match.
  owner.legacy = true;
  TdOrv::CCamKey key(nullptr);
  key.setPitch(12.5);
  key.setFocal(35);
  // The type is written as a word in an attribute, not as a number: 4 appears as Key.Type="Target"
  // and must read back as 4.
  key.setKeyType(4);
  key.setFadingDuration(3);
  // A negative image count has no lower limit here and must pass through the element unchanged.
  key.setFadingNbImages(-2);
  key.setHorizontalAngle(-1.25);
  key.setVerticalAngle(2.5);
  key.setAnticipation(0.75);
  key.setBezierSection(6);
  key.setBezierT(0.5);
  key.setBezierTransition(1);
  key.setBezierTransitionT(0.25);
  key.setTarget({1, 2, 3});
  OrvTest::TestTree tree;
  key.writeXML(TdOrv::CXMLCursor(&owner, tree.top));
  // The text is compared whole, so the order of the items, six decimals for real numbers and plain
  // integers all matter. The target (1, 2, 3) appears as X 1, Y 3, Z 2 because of the exchanged
  // axes.
  EXPECT_EQ(tree.written(),
            "<T>\n\t<Camera.Key Key.Type=\"Target\">\n\t\t<Pitch>12.500000</Pitch>\n\t\t<Focal>35.000000</Focal>\n"
            "\t\t<Fading.Duration>3</Fading.Duration>\n\t\t<Fading.Nb.Images>-2</Fading.Nb.Images>\n"
            "\t\t<Horizontal.Angle>-1.250000</Horizontal.Angle>\n\t\t<Vertical.Angle>2.500000</Vertical.Angle>\n"
            "\t\t<Anticipation>0.750000</Anticipation>\n\t\t<Bezier.Section>6</Bezier.Section>\n"
            "\t\t<Bezier.T>0.500000</Bezier.T>\n\t\t<Bezier.Transition>1</Bezier.Transition>\n"
            "\t\t<Bezier.Transition.T>0.250000</Bezier.Transition.T>\n"
            "\t\t<Target\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"3.000000\"\n\t\t\t Z=\"2.000000\"/>\n\t</Camera.Key>\n</T>\n");
  // A second key is read from the tree just written, so no value can come from the first key
  // itself.
  TdOrv::CCamKey copy(nullptr);
  TdOrv::CXMLCursor file(&owner, tree.top);
  copy.readXML(file.at(file.require("Camera.Key")));
  EXPECT_EQ(copy.getPitch(), 12.5);
  EXPECT_EQ(copy.getKeyType(), 4);
  EXPECT_EQ(copy.getFadingNbImages(), -2);
  EXPECT_EQ(copy.getBezierSection(), 6);
  EXPECT_EQ(copy.getBezierTransitionT(), 0.25);
  // Reading exchanges the axes again, so Y 3 and Z 2 in the element come back as y = 2 and z = 3.
  EXPECT_EQ(copy.getTarget()->y, 2.0);
  EXPECT_EQ(copy.getTarget()->z, 3.0);
}
