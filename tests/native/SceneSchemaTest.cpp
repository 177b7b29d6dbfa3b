// The scene elements of native documents: lights, light groups, heliodons
// with their sun-study settings, ambient, atmosphere, background, cameras
// with the environment records of their view information, animations with
// camera paths and keys. A hand-written document under tests/data/scene is
// read into the model, checked value by value, and written back byte for
// byte; crafted variants of it show the optional and required items, the
// older element names and the collection rules.
#include <gtest/gtest.h>
#if defined(ORV_HAVE_LIBXML2)
#include <libxml/parser.h>
#endif

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BoundingBoxSchema.h"
#include "COrvR.h"
#include "CORV.h"
#include "FakeDocument.h"
#include "MemoryStream.h"
#include "NativeTestSupport.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Opened in binary so that line ends arrive untranslated, because several tests compare the saved
// bytes with this text exactly. The file is read afresh on each call, so a caller may edit its
// copy without touching what the next caller gets.
std::string fixture() {
  std::ifstream in(std::string(ORV_TEST_DATA) + "/scene/scene.orv", std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The text with the first occurrence of `from` replaced; fails the test when
// the fixture does not hold it.
std::string edited(const std::string& from, const std::string& to) {
  std::string text = fixture();
  // A miss is reported without stopping the test: the unchanged fixture is returned and the caller
  // goes on with it. Just the first match is replaced, so `from` must hold enough context, such as
  // tabs or a neighbouring element, to pick the intended place.
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text between the start of `first` and the end of `last` (both included).
std::string segment(const std::string& text, const std::string& first, const std::string& last) {
  std::size_t from = text.find(first);
  // The search for `last` starts at the beginning of `first`, not behind it, so the two may
  // overlap. The "LightGroupList" case needs this: it passes the same empty element as both, once
  // with leading tabs and once with the line end, and gets that single line back.
  std::size_t to = text.find(last, from == std::string::npos ? 0 : from);
  // The placeholder is not part of the fixture, so when it is handed on to edited() as the text to
  // replace, that call fails the test and prints it.
  if (from == std::string::npos || to == std::string::npos) return "(segment missing)";
  return text.substr(from, to + last.size() - from);
}

// One library document together with the feedback that collects its messages. Tests reach the
// model through `doc`, which belongs to this object and ends with it, so pointers taken from the
// model must not outlive it.
struct Document {
  // The revision stands for the interface version the client was built for. Below 8 the model
  // gives vectors with Y and Z exchanged against the current file, from 8 on in the file's order;
  // the axis tests pass 7 and 8 here.
  explicit Document(int revision = ORV_VERSION_CURRENT)
      : doc(COrvMgr::createDocument(&feedback, nullptr, static_cast<EVersionORV>(revision))) {}
  ~Document() { doc->release(); }
  // Returns the library's own result: 0 for a read that went through, 1 when a required item fails
  // it. A result of 0 does not mean silence, since a corrected value can still leave a message, so
  // tests check `feedback` separately.
  int load(const std::string& bytes) {
    MemoryStream stream(bytes);
    return doc->read(&stream);
  }
  std::string save() {
    MemoryStream stream;
    // A failed write is reported with the collected messages but does not end the test; the caller
    // then receives whatever bytes had reached the stream.
    EXPECT_EQ(doc->write(&stream), 0) << ::testing::PrintToString(feedback.texts());
    return stream.bytes();
  }
  COrvLight* light(int i) { return doc->getLights()->getOrvObject(i); }
  COrvHeliodon* heliodon(int i) { return doc->getHeliodons()->getOrvObject(i); }
  // Must stay declared before `doc`: members are initialised in declaration order, and
  // createDocument() is given the address of this object. It is also destroyed after the
  // destructor body has released the document, which may still report until then.
  RecordingFeedback feedback;
  COrvMgr* doc;
};

// Gives the 16 bytes in memory order as 32 upper-case hex digits, without separators. That is also
// the digit order of the file, so an expected value can be copied from the fixture as it stands.
std::string uuid(const COrvUUID& id) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&id);
  std::string text;
  // Two hex digits and the terminating zero that snprintf writes.
  char two[3];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(two, sizeof two, "%02X", bytes[i]);
    text += two;
  }
  return text;
}

// The null check leaves just this helper, not the calling test, so a missing colour is reported
// once and the remaining checks of the test still run.
void expectColor(const COrvColor* c, int r, int g, int b) {
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->red, r);
  EXPECT_EQ(c->green, g);
  EXPECT_EQ(c->blue, b);
}

// Components are compared exactly, without a tolerance, so expected numbers must be the very
// values the model should hold. As with colours, a null pointer ends the helper and not the test.
void expectVector(const COrvVector* v, double x, double y, double z) {
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->x, x);
  EXPECT_EQ(v->y, y);
  EXPECT_EQ(v->z, z);
}

// The arguments follow month, day, hour, minute, year: 3, 21, 16, 45, 1999 means 21 March 1999 at
// 16:45. The pointer is used directly, so it must not be null.
void expectTime(const COrvTime* t, int month, int day, int hour, int minute, int year) {
  EXPECT_EQ(t->getMonth(), month);
  EXPECT_EQ(t->getDay(), day);
  EXPECT_EQ(t->getHour(), hour);
  EXPECT_EQ(t->getMinute(), minute);
  EXPECT_EQ(t->getYear(), year);
}

// Nearly every item in the fixture has a value of its own, so an element read into the wrong field
// shows up as a wrong number. The counts are asserted, not just expected, because the objects
// behind them are then fetched by index.
TEST(SceneSchema, FixtureReadsIntoTheModel) {
  Document d;
  ASSERT_EQ(d.load(fixture()), 0) << ::testing::PrintToString(d.feedback.texts());
  // Checked besides the result, because a read can return 0 and still report something, as it does
  // for a current path that is out of range.
  EXPECT_TRUE(d.feedback.messages.empty()) << ::testing::PrintToString(d.feedback.texts());

  ASSERT_EQ(d.doc->getHeliodons()->getNbObjects(), 2);
  COrvHeliodon* sun = d.heliodon(0);
  EXPECT_FALSE(sun->getActive());
  expectTime(sun->getTime(), 3, 21, 16, 45, 1999);
  EXPECT_EQ(sun->getPlace()->getLongitude(), 140);
  EXPECT_EQ(sun->getPlace()->getLatitude(), 2932);
  EXPECT_EQ(sun->getPlace()->getTimeZone(), 60);
  EXPECT_TRUE(sun->getPlace()->getDaylight());
  EXPECT_EQ(sun->getSunshine(), 0.75);
  EXPECT_EQ(sun->getNorthAngle(), -12.5);
  EXPECT_TRUE(sun->getShadow());
  EXPECT_EQ(sun->getShadowPower(), 0.25);
  EXPECT_EQ(sun->getShadowBlur(), 13);
  EXPECT_TRUE(sun->getGlobalIllumination());
  EXPECT_EQ(sun->getGlobalIlluminationPower(), 2.0);
  EXPECT_EQ(sun->getGlobalIlluminationQuality(), 3);
  EXPECT_STREQ(sun->getName(), "Winter sun");
  EXPECT_TRUE(sun->getLensFlare()->getUsed());
  EXPECT_EQ(sun->getLensFlare()->getType(), 3);
  EXPECT_EQ(sun->getLensFlare()->getSize(), 0.5);
  EXPECT_EQ(sun->getLensFlare()->getIntensity(), 4.0);
  EXPECT_TRUE(sun->getColored());
  // Colour i holds 3i+1, 3i+2, 3i+3: the first is 1, 2, 3 and the fifth 13, 14, 15. With no number
  // used twice, exchanged colours and exchanged channels are both noticed.
  for (unsigned i = 0; i < 5; ++i) expectColor(sun->getColor(i), 3 * i + 1, 3 * i + 2, 3 * i + 3);
  EXPECT_TRUE(sun->getRadiosity());
  EXPECT_TRUE(sun->getSkyLight()->getUsed());
  EXPECT_EQ(sun->getSkyLight()->getFactor(), 0.3);
  expectColor(sun->getSkyLight()->getColor(), 9, 99, 199);
  // The UTF-8 bytes of "Été". The letter t is no hex digit, so it ends the escape before it and
  // the literal needs no splitting.
  EXPECT_STREQ(d.heliodon(1)->getName(), "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(d.heliodon(1)->getPlace()->getLongitude(), -7380);
  EXPECT_FALSE(d.heliodon(1)->getPlace()->getDaylight());

  // The sun study is held once per document, by the extended manager, and not by a heliodon,
  // although the file keeps its options inside the heliodon list.
  COrvHeliodonOpt* study = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getHeliodonOpt();
  EXPECT_EQ(study->getFrequencyType(), 2);
  EXPECT_EQ(study->getFrequencyUnit(), 4);
  EXPECT_EQ(study->getFrequencyValue(), 2.0);
  EXPECT_EQ(study->getMovieDuration(), 30.5);
  expectTime(study->getStartTime(), 2, 3, 4, 5, 2001);
  expectTime(study->getEndTime(), 6, 7, 8, 9, 2002);
  EXPECT_TRUE(study->getAllRange());

  // The ambient bytes are kept offset by 128 in the file.
  expectColor(d.doc->getAmbient()->getColor(), 128, 10, 255);
  // The colour checked just above stands in the file with R 0 and B 127: 0 + 128 gives 128, and
  // 127 + 128 gives 255, the top of the byte range.
  EXPECT_TRUE(d.doc->getAmbient()->getUsed());
  EXPECT_FALSE(d.doc->getAmbient()->getUseDefault());

  COrvAtmosphere* fog = d.doc->getAtmosphere();
  EXPECT_TRUE(fog->getUsed());
  expectColor(fog->getColor(), 1, 2, 3);
  EXPECT_EQ(fog->getHighDensity(), 0.1);
  EXPECT_EQ(fog->getMediumDensity(), 0.2);
  EXPECT_EQ(fog->getLowDensity(), 0.3);
  EXPECT_EQ(fog->getScale(), 4.0);
  EXPECT_EQ(fog->getDistanceMinimum(), -5.0);
  EXPECT_EQ(fog->getDistanceMaximum(), 500.0);
  EXPECT_EQ(fog->getNoise(), 0.125);
  EXPECT_FALSE(fog->getUseDefault());

  COrvBackground* back = d.doc->getBackground();
  EXPECT_EQ(back->getImageType(), 3);
  EXPECT_EQ(back->getColorType(), 1);
  expectColor(back->getColor(), 10, 20, 30);
  expectColor(back->getSecondColor(), 40, 50, 60);
  expectVector(back->getUpDirection(), 0, 0, 1);
  EXPECT_EQ(back->getLinePower(), 50.0);
  EXPECT_STREQ(back->getURL(), "file:///tmp/sky%20line.jpg");
  // The obsolete origin and the current one are separate values, and the file holds one of them.
  // This background carries the obsolete one, so the current one stays 0; the camera's background
  // in the next test is the opposite case.
  EXPECT_EQ(back->getOriginObsolete(), 0.25);
  EXPECT_EQ(back->getOrigin(), 0.0);
  EXPECT_FALSE(back->getUseDefault());

  ASSERT_EQ(d.doc->getLights()->getNbObjects(), 2);
  COrvLight* lamp = d.light(0);
  EXPECT_STREQ(lamp->getName(), "Desk lamp");
  EXPECT_EQ(lamp->getType(), 1);
  EXPECT_FALSE(lamp->getActive());
  expectColor(lamp->getColor(), 255, 200, 100);
  EXPECT_EQ(lamp->getPower(), 150.0);
  EXPECT_EQ(lamp->getDistanceNear(), 1.5);
  EXPECT_EQ(lamp->getDistanceFar(), 900.0);
  expectVector(lamp->getPosition(), 1, 2, 3);
  expectVector(lamp->getTarget(), -4, -5, -6);
  EXPECT_EQ(lamp->getConeAngle(), 45.0);
  EXPECT_EQ(lamp->getSharpness(), 0.75);
  EXPECT_EQ(lamp->getShadowType(), 2);
  EXPECT_EQ(lamp->getShadowPower(), 0.6);
  EXPECT_EQ(lamp->getMapSize(), 7);
  EXPECT_EQ(lamp->getBias(), 0.1);
  EXPECT_TRUE(lamp->getGlobalIllumination());
  EXPECT_EQ(lamp->getGlobalIlluminationPower(), 1.25);
  EXPECT_EQ(lamp->getGlobalIlluminationQuality(), 2);
  EXPECT_TRUE(lamp->getLocked());
  // A negative number shows that the value is read as signed.
  EXPECT_EQ(lamp->getUIValue(), -1);
  // Two groups, in file order.
  ASSERT_EQ(lamp->getLightsGroups()->getNbObjects(), 2);
  EXPECT_EQ(uuid(*lamp->getLightsGroups()->getOrvObject(0)), "F092CFC9DFD311D88A90000D933587A4");
  EXPECT_EQ(uuid(*lamp->getLightsGroups()->getOrvObject(1)), "0102030405060708090A0B0C0D0E0F10");
  EXPECT_TRUE(lamp->getLensFlare()->getUsed());
  EXPECT_EQ(lamp->getLensFlare()->getType(), 2);
  EXPECT_EQ(lamp->getLensFlare()->getSize(), 2.0);
  EXPECT_EQ(lamp->getLensFlare()->getIntensity(), 0.5);
  EXPECT_TRUE(lamp->getRadiosity());
  EXPECT_EQ(uuid(*lamp->getUUID()), "00112233445566778899AABBCCDDEEFF");
  // An empty group list leaves the light in no group.
  EXPECT_EQ(d.light(1)->getLightsGroups()->getNbObjects(), 0);
  EXPECT_TRUE(d.light(1)->getActive());

  ASSERT_EQ(d.doc->getLightsGroups()->getNbObjects(), 2);
  // A light stores just the identifiers of its groups; the names are kept here, in the document's
  // list. This group has the identifier that the desk lamp lists second, and that the camera's
  // view information refers to as well.
  IOrvLightsGroup* desk = d.doc->getLightsGroups()->getOrvObject(1);
  EXPECT_STREQ(desk->getName(), "Desk");
  EXPECT_EQ(uuid(*desk->getID()), "0102030405060708090A0B0C0D0E0F10");
  EXPECT_EQ(desk->getUIValue(), 42);

  ASSERT_EQ(d.doc->getAnimations()->getNbObjects(), 2);
  EXPECT_STREQ(d.doc->getAnimations()->getOrvObject(0)->getName(), "Walk");
  // An animation without paths still has its empty path container in the file. Taking that
  // container out fails the read, see the "CameraPaths" case.
  EXPECT_EQ(d.doc->getAnimations()->getOrvObject(0)->getCameraPaths()->getNbObjects(), 0);
}

// Covers the deeper half of the fixture. A camera and a camera path each carry a view information
// with its own environment records, separate from the document's background and atmosphere, so the
// values here differ from those of the previous test.
TEST(SceneSchema, FixtureCameraAndPathsReadIntoTheModel) {
  Document d;
  ASSERT_EQ(d.load(fixture()), 0) << ::testing::PrintToString(d.feedback.texts());
  EXPECT_TRUE(d.feedback.messages.empty()) << ::testing::PrintToString(d.feedback.texts());

  ASSERT_EQ(d.doc->getCameras()->getNbObjects(), 1);
  COrvCamera* camera = d.doc->getCameras()->getOrvObject(0);
  EXPECT_STREQ(camera->getName(), "Front");
  // For a camera the view flags are a number; for a camera path the getter of the same name yields
  // a plain yes or no.
  EXPECT_EQ(camera->getViewFlags(), 3);
  EXPECT_TRUE(camera->isCurrent());
  expectVector(camera->getPosition(), 1, 2, 3);
  expectVector(camera->getTarget(), -1, -2, -3);
  EXPECT_EQ(camera->getRoll(), 1.5);
  EXPECT_EQ(camera->getFocal(), 35.0);

  // The environment records of the camera's view information.
  IOrvViewInfo* info = camera->getViewInfo();
  EXPECT_EQ(uuid(*info->getUUID()), "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");
  EXPECT_TRUE(info->getLocked());
  EXPECT_EQ(info->getUIValue(), 3);
  EXPECT_STREQ(info->getHeliodonName(), "Winter sun");
  ASSERT_EQ(info->getLightsGroups()->getNbObjects(), 1);
  EXPECT_EQ(uuid(*info->getLightsGroups()->getOrvObject(0)), "0102030405060708090A0B0C0D0E0F10");
  COrvBackground* back = info->getBackground();
  EXPECT_EQ(back->getImageType(), 2);
  EXPECT_EQ(back->getColorType(), 0);
  EXPECT_EQ(back->getType(), 4);
  EXPECT_EQ(back->getLinePower(), 20.0);
  EXPECT_STREQ(back->getURL(), "file:///tmp/view.jpg");
  // The counterpart of the document background: here the current origin is in the file and the
  // obsolete one stays 0.
  EXPECT_EQ(back->getOrigin(), 0.5);
  EXPECT_EQ(back->getOriginObsolete(), 0.0);
  EXPECT_FALSE(back->getUseDefault());
  IOrvForeground* front = info->getForeground();
  EXPECT_STREQ(front->getURL(), "file:///tmp/frame.png");
  EXPECT_EQ(front->getPositionX(), 12);
  EXPECT_EQ(front->getPositionY(), -7);
  EXPECT_TRUE(info->getAtmosphere()->getUsed());
  EXPECT_EQ(info->getAtmosphere()->getNoise(), 0.5);
  EXPECT_FALSE(info->getAtmosphere()->getUseDefault());
  IOrvDepthOfField* field = info->getDepthOfField();
  EXPECT_TRUE(field->getUsed());
  EXPECT_EQ(field->getType(), 3);
  expectVector(field->getClearnessPoint(), 4, 5, 6);
  EXPECT_EQ(field->getClearnessDistInv(), 0.125);
  EXPECT_EQ(field->getClearnessSizeInv(), 0.0625);
  IOrvClippingBox* box = info->getClippingBox();
  expectVector(box->getMinimum(), -1, -2, -3);
  expectVector(box->getMaximum(), 7, 8, 9);
  EXPECT_TRUE(box->getVisible());
  EXPECT_TRUE(box->getActive());
  IOrvCameraLight* headlight = info->getCameraLight();
  // Both lights of a view information share one interface, and this flag tells them apart: false
  // for the camera light, true for the radiosity light below. The different colours and powers
  // show that the two elements are not mixed up.
  EXPECT_FALSE(headlight->getRadiosityLight());
  EXPECT_TRUE(headlight->getUsed());
  expectColor(headlight->getColor(), 11, 22, 33);
  EXPECT_EQ(headlight->getPower(), 0.75);
  IOrvCameraLight* bounce = info->getRadiosityLight();
  EXPECT_TRUE(bounce->getRadiosityLight());
  EXPECT_FALSE(bounce->getUsed());
  expectColor(bounce->getColor(), 44, 55, 66);
  EXPECT_EQ(bounce->getPower(), 2.5);

  IOrvAnimation* tour = d.doc->getAnimations()->getOrvObject(1);
  EXPECT_STREQ(tour->getName(), "Tour");
  // A zero-based index, so 1 selects the second path, the garden.
  EXPECT_EQ(tour->getCurrentPath(), 1);
  ASSERT_EQ(tour->getCameraPaths()->getNbObjects(), 2);
  IOrvCameraPath* hall = tour->getCameraPaths()->getOrvObject(0);
  EXPECT_STREQ(hall->getName(), "Hall");
  EXPECT_TRUE(hall->getViewFlags());
  EXPECT_FALSE(hall->getActive());
  EXPECT_EQ(hall->getDuration(), 2.5);
  EXPECT_EQ(hall->getNbXImage(), 3);
  EXPECT_TRUE(hall->getSpeedOn());
  EXPECT_EQ(hall->getSpeed(), 1.5);
  EXPECT_FALSE(hall->getPathClosed());
  EXPECT_EQ(hall->getCurrentTime(), 0.5);
  EXPECT_EQ(uuid(*hall->getViewInfo()->getUUID()), "B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF");
  ASSERT_EQ(hall->getPoints()->getNbObjects(), 2);
  expectVector(hall->getPoints()->getOrvObject(1), 1, 2, 3);
  ASSERT_EQ(hall->getCamKeys()->getNbObjects(), 2);
  // The second key is checked in full, as its fields are all set to telling values; for the first
  // key the type is enough to show that the order was kept.
  COrvCamKey* key = hall->getCamKeys()->getOrvObject(1);
  EXPECT_EQ(key->getPitch(), 20.0);
  EXPECT_EQ(key->getFocal(), 25.0);
  EXPECT_EQ(key->getKeyType(), 4);
  EXPECT_EQ(key->getFadingDuration(), 6);
  EXPECT_EQ(key->getFadingNbImages(), 7);
  EXPECT_EQ(key->getHorizontalAngle(), -30.5);
  EXPECT_EQ(key->getVerticalAngle(), 12.25);
  EXPECT_EQ(key->getAnticipation(), 0.5);
  EXPECT_EQ(key->getBezierSection(), 3);
  EXPECT_EQ(key->getBezierT(), 0.25);
  EXPECT_EQ(key->getBezierTransition(), 1);
  EXPECT_EQ(key->getBezierTransitionT(), 0.75);
  expectVector(key->getTarget(), 1, 2, 3);
  EXPECT_EQ(hall->getCamKeys()->getOrvObject(0)->getKeyType(), 3);
  IOrvCameraPath* garden = tour->getCameraPaths()->getOrvObject(1);
  EXPECT_TRUE(garden->getActive());
  EXPECT_TRUE(garden->getPathClosed());
  EXPECT_FALSE(garden->getSpeedOn());
  EXPECT_EQ(garden->getPoints()->getNbObjects(), 3);
  EXPECT_EQ(garden->getCamKeys()->getNbObjects(), 1);
  EXPECT_EQ(garden->getCurrentTime(), 1.5);
}

// A camera and an animation with two paths, built through the interfaces.
void addViews(COrvMgr* doc) {
  COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  camera->setName("Front");
  camera->setViewFlags(3);
  camera->setPosition({1, 2, 3});
  camera->setTarget({-1, -2, -3});
  camera->setRoll(1.5);
  camera->setFocal(35);
  IOrvAnimation* animation = doc->getAnimations()->getOrvObject(0);
  animation->setName("Tour");
  for (int p = 0; p < 2; ++p) {
    IOrvCameraPath* path = animation->getCameraPaths()->newOrvObject(-1);
    path->setName(p ? "Garden" : "Hall");
    path->setViewFlags(true);
    path->setActive(false);
    // Durations 2.5 and 3.5 tell the two paths apart after a round trip.
    path->setDuration(2.5 + p);
    path->setNbXImage(3);
    path->setSpeedOn(true);
    path->setSpeed(1.5);
    path->setPathClosed(false);
    // Point i of path p is (i, 2i, 3i + p); the last garden point is thus (2, 4, 7). Y and Z
    // differ in it, which the axis tests need in order to see an exchange.
    for (int i = 0; i < 3; ++i) *path->getPoints()->newOrvObject(-1) = {i * 1.0, i * 2.0, i * 3.0 + p};
    for (int k = 0; k < 2; ++k) {
      COrvCamKey* key = path->getCamKeys()->newOrvObject(-1);
      // The two keys get pitch 10 and 20, and types 1 and 2.
      key->setPitch(10.0 * (k + 1));
      key->setKeyType(k + 1);
      key->setTarget({0, 0, 1.0 * k});
    }
    path->setCurrentTime(0.5);
  }
  // Must follow the loop: the index is checked against the paths that exist, and one outside them
  // is brought back into range and reported.
  animation->setCurrentPath(1);
}

// Fixes the order of the elements, the indentation and the six decimals of numbers. A path setting
// that is on is written as an empty element, such as Speed.On, while the inactive state leaves no
// trace in the expected text.
TEST(SceneSchema, CameraAndCameraPathItemsAreWrittenInOrder) {
  Document d;
  addViews(d.doc);
  std::string saved = d.save();
  EXPECT_EQ(segment(saved, "\t\t<Perspective.View>", "</Focal>\n"),
            "\t\t<Perspective.View>\n\t\t\t<Name en=\"Front\"/>\n\t\t\t<View.Flags>3</View.Flags>\n"
            "\t\t\t<Position\n\t\t\t\t X=\"1.000000\"\n\t\t\t\t Y=\"2.000000\"\n\t\t\t\t Z=\"3.000000\"/>\n"
            "\t\t\t<Target\n\t\t\t\t X=\"-1.000000\"\n\t\t\t\t Y=\"-2.000000\"\n\t\t\t\t Z=\"-3.000000\"/>\n"
            "\t\t\t<Roll>1.500000</Roll>\n\t\t\t<Focal>35.000000</Focal>\n");
  // The camera's own options and its (undefined, hence empty) insertion object follow its view information.
  EXPECT_NE(segment(saved, "\t\t<Perspective.View>", "</Perspective.View>\n")
                .find("\t\t\t\t</Compression>\n\t\t\t</Options>\n"
                      "\t\t\t<InsertionObject/>\n\t\t</Perspective.View>\n"),
            std::string::npos);
  // The end marker has six tabs on purpose. The container Camera.Keys stands at five, so the
  // search passes over it and stops at the first key inside it.
  EXPECT_EQ(segment(saved, "\t\t\t\t<Camera.Path>", "\t\t\t\t\t\t<Camera.Key"),
            "\t\t\t\t<Camera.Path>\n\t\t\t\t\t<Name en=\"Hall\"/>\n\t\t\t\t\t<View.Flags/>\n"
            "\t\t\t\t\t<Movie.Duration>2.500000</Movie.Duration>\n\t\t\t\t\t<Nb.Images.Extra>3</Nb.Images.Extra>\n"
            "\t\t\t\t\t<Speed.On/>\n\t\t\t\t\t<Speed>1.500000</Speed>\n\t\t\t\t\t<Points>\n"
            "\t\t\t\t\t\t<Point\n\t\t\t\t\t\t\t X=\"0.000000\"\n\t\t\t\t\t\t\t Y=\"0.000000\"\n\t\t\t\t\t\t\t Z=\"0.000000\"/>\n"
            "\t\t\t\t\t\t<Point\n\t\t\t\t\t\t\t X=\"1.000000\"\n\t\t\t\t\t\t\t Y=\"2.000000\"\n\t\t\t\t\t\t\t Z=\"3.000000\"/>\n"
            "\t\t\t\t\t\t<Point\n\t\t\t\t\t\t\t X=\"2.000000\"\n\t\t\t\t\t\t\t Y=\"4.000000\"\n\t\t\t\t\t\t\t Z=\"6.000000\"/>\n"
            "\t\t\t\t\t</Points>\n\t\t\t\t\t<Camera.Keys>\n\t\t\t\t\t\t<Camera.Key");
  // The current time closes a path and the current index closes an animation; including the end
  // tag in the searched text is what proves that nothing follows them.
  EXPECT_NE(saved.find("\t\t\t\t\t<Current.Time>0.500000</Current.Time>\n\t\t\t\t</Camera.Path>\n"), std::string::npos);
  EXPECT_NE(saved.find("\t\t\t<Current>1</Current>\n\t\t</Animation>\n"), std::string::npos);
}

// The parameter is the revision of the reading client; the writing client keeps the default.
class SceneViews : public ::testing::TestWithParam<int> {};

// One document writes and a second one reads, so the values compared must have gone through the
// file. Names, numbers and flags are the same for both revisions; vectors depend on the axis
// order.
TEST_P(SceneViews, CamerasAndPathsComeBackInEitherAxisOrder) {
  Document writer;
  addViews(writer.doc);
  std::string saved = writer.save();
  Document d(GetParam());
  ASSERT_EQ(d.load(saved), 0) << ::testing::PrintToString(d.feedback.texts());
  // Revisions below 8 see Y and Z exchanged: position (1, 2, 3) arrives as (1, 3, 2), and the last
  // garden point (2, 4, 7) as (2, 7, 4).
  const bool swapped = GetParam() < 8;
  ASSERT_EQ(d.doc->getCameras()->getNbObjects(), 1);
  COrvCamera* camera = d.doc->getCameras()->getOrvObject(0);
  EXPECT_STREQ(camera->getName(), "Front");
  EXPECT_EQ(camera->getViewFlags(), 3);
  expectVector(camera->getPosition(), 1, swapped ? 3 : 2, swapped ? 2 : 3);
  EXPECT_EQ(camera->getRoll(), 1.5);
  EXPECT_EQ(camera->getFocal(), 35.0);
  IOrvAnimation* animation = d.doc->getAnimations()->getOrvObject(0);
  EXPECT_STREQ(animation->getName(), "Tour");
  ASSERT_EQ(animation->getCameraPaths()->getNbObjects(), 2);
  EXPECT_EQ(animation->getCurrentPath(), 1);
  IOrvCameraPath* garden = animation->getCameraPaths()->getOrvObject(1);
  EXPECT_STREQ(garden->getName(), "Garden");
  EXPECT_TRUE(garden->getViewFlags());
  EXPECT_FALSE(garden->getActive());
  EXPECT_EQ(garden->getDuration(), 3.5);
  EXPECT_EQ(garden->getNbXImage(), 3);
  EXPECT_TRUE(garden->getSpeedOn());
  EXPECT_FALSE(garden->getPathClosed());
  ASSERT_EQ(garden->getPoints()->getNbObjects(), 3);
  expectVector(garden->getPoints()->getOrvObject(2), 2, swapped ? 7 : 4, swapped ? 4 : 7);
  ASSERT_EQ(garden->getCamKeys()->getNbObjects(), 2);
  EXPECT_EQ(garden->getCamKeys()->getOrvObject(1)->getPitch(), 20.0);
  EXPECT_EQ(garden->getCamKeys()->getOrvObject(1)->getKeyType(), 2);
  EXPECT_EQ(garden->getCurrentTime(), 0.5);
  // Written back in the order the client reads it, the views are the same.
  const std::string views[] = {"\t<Perspective.Views>", "\t</Animations>\n"};
  // Writing undoes the exchange made on reading, so both revisions must produce the same text from
  // the first camera to the end of the animations.
  EXPECT_EQ(segment(d.save(), views[0], views[1]), segment(saved, views[0], views[1]));
}

INSTANTIATE_TEST_SUITE_P(Revisions, SceneViews, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Revision" + std::to_string(info.param); });

// An empty path container in the file is not an order to delete the paths. The test empties the
// container in the element tree, reads the animation again and expects its two paths to be still
// there.
TEST(SceneSchema, PathsAreReplacedOnlyByCameraPathsWithAPath) {
  Document d;
  addViews(d.doc);
  // Nothing was loaded into this document, so it is the save that puts the views into the element
  // tree used below.
  std::string saved = d.save();
  IOrvAnimation* animation = d.doc->getAnimations()->getOrvObject(0);
  // The element tree is reached through the implementation class, hence the cast. Elements are
  // looked up by a key, which the file node makes from the name.
  TandrelXML::XIXMLElement* file = dynamic_cast<CORV*>(d.doc)->fileNode();
  TandrelXML::XIXMLElement* animations = file->FindElement(file->GetKey("Animations"));
  TandrelXML::XIXMLElement* paths =
      animations->FindElement(file->GetKey("Animation"))->FindElement(file->GetKey("Camera.Paths"));
  // Starts again from the first child after each deletion, because a deleted element cannot be
  // asked for its successor; the loop ends when the container is empty.
  for (TandrelXML::XIXMLElement* path = paths->GetFirstElement(); path; path = paths->GetFirstElement())
    path->AsNode()->Delete();
  // A marker that the following read must overwrite. "Tour" coming back proves that the animation
  // was really read, so that the surviving paths are not just the result of a read that did
  // nothing.
  animation->setName("Renamed");
  // The call takes the container, not the animation element itself, and reads the first animation
  // found in it.
  ASSERT_TRUE(animation->initWithXML(animations)) << ::testing::PrintToString(d.feedback.texts());
  EXPECT_STREQ(animation->getName(), "Tour");
  EXPECT_EQ(animation->getCameraPaths()->getNbObjects(), 2);
}

// Both axis conventions read the same file into their own order and write it
// back unchanged.
struct AxisCase {
  // The client revision, followed by what that client should see of the first light's position,
  // (1, 2, 3) in the file, and of the background's up direction, (0, 0, 1) in the file.
  int revision;
  COrvVector position, up;
};

class SceneAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SceneAxes, EveryVectorFollowsTheClientOrder) {
  const AxisCase& c = GetParam();
  Document d(c.revision);
  ASSERT_EQ(d.load(fixture()), 0) << ::testing::PrintToString(d.feedback.texts());
  expectVector(d.light(0)->getPosition(), c.position.x, c.position.y, c.position.z);
  expectVector(d.doc->getBackground()->getUpDirection(), c.up.x, c.up.y, c.up.z);
  // The file holds (4, 5, 6) here, the light's position plus 3 in each component. The same sum
  // therefore holds after an exchange: for revision 7 it is (1, 3, 2) + 3 = (4, 6, 5).
  expectVector(d.doc->getCameras()->getOrvObject(0)->getViewInfo()->getDepthOfField()->getClearnessPoint(),
               c.position.x + 3, c.position.y + 3, c.position.z + 3);
  IOrvCameraPath* garden = d.doc->getAnimations()->getOrvObject(1)->getCameraPaths()->getOrvObject(1);
  expectVector(garden->getPoints()->getOrvObject(2), 2, c.revision < 8 ? 7 : 4, c.revision < 8 ? 4 : 7);
  // The exchange must be undone on writing, so either client leaves the file as it was.
  EXPECT_EQ(d.save(), fixture());
}

INSTANTIATE_TEST_SUITE_P(Revisions, SceneAxes,
                         ::testing::Values(AxisCase{7, {1, 3, 2}, {0, 1, 0}}, AxisCase{8, {1, 2, 3}, {0, 0, 1}}),
                         [](const ::testing::TestParamInfo<AxisCase>& info) {
                           // Becomes the end of the test's name; gtest accepts letters, digits and
                           // underscores there.
                           return "Revision" + std::to_string(info.param.revision);
                         });

// Documents of library 1.0 hold their vectors in the legacy axis order.
TEST_P(SceneAxes, OlderDocumentsHoldTheLegacyOrder) {
  const AxisCase& c = GetParam();
  Document d(c.revision);
  // Only the version attribute changes; the numbers in the file stay the same and are now
  // understood in the other order.
  ASSERT_EQ(d.load(edited("library=\"2.01\"", "library=\"1.0\"")), 0) << ::testing::PrintToString(d.feedback.texts());
  // The reverse of the test above: now the client below revision 8 gets the numbers as they stand
  // and the client from 8 on gets them exchanged. The key target (1, 2, 0) thus becomes (1, 0, 2)
  // for revision 8.
  const bool swapped = c.revision >= 8;
  expectVector(d.doc->getCameras()->getOrvObject(0)->getPosition(), 1, swapped ? 3 : 2, swapped ? 2 : 3);
  IOrvCameraPath* garden = d.doc->getAnimations()->getOrvObject(1)->getCameraPaths()->getOrvObject(1);
  expectVector(garden->getPoints()->getOrvObject(2), 2, swapped ? 7 : 4, swapped ? 4 : 7);
  expectVector(garden->getCamKeys()->getOrvObject(0)->getTarget(), 1, swapped ? 0 : 2, swapped ? 2 : 0);
}

TEST(SceneSchema, FixtureWritesBackByteForByte) {
  Document d;
  ASSERT_EQ(d.load(fixture()), 0);
  std::string saved = d.save();
  // The strongest check on the writer: whatever the reader drops or the writer orders differently
  // shows up here. It depends on the fixture being kept in exactly the form the library writes.
  EXPECT_EQ(saved, fixture());
  // Stored ambient byte 128 is written 0; a set obsolete origin replaces Origin.
  EXPECT_NE(saved.find("\t<Ambient>\n\t\t<Used/>\n\t\t<Color\n\t\t\t R=\"0\""), std::string::npos);
  EXPECT_EQ(segment(saved, "\t<Background", "</Background>").find("<Origin>"), std::string::npos);
  // The written document is well-formed for an independent parser, but for
  // one thing the format does on purpose: an identifier list repeats its
  // attribute "UUID", which XML does not allow. Numbered here, the rest parses.
  std::string numbered = saved;
  int n = 0;
  // Four tabs and a space stand before an identifier of the light's group list, while the light's
  // own identifier has three tabs and is passed over. After the insertion the attribute no longer
  // matches, so the search can go on from the next character.
  for (std::size_t at = numbered.find("\t\t\t\t UUID=\""); at != std::string::npos;
       at = numbered.find("\t\t\t\t UUID=\"", at + 1))
    numbered.insert(at + 9, std::to_string(n++));
  EXPECT_EQ(n, 2) << "the two groups of the first light";
#if defined(ORV_HAVE_LIBXML2)
  // The parser is kept from the network and from printing, so a null result is the sign that the
  // text was not well-formed. The length is cast because libxml2 takes an int.
  xmlDocPtr parsed = xmlReadMemory(numbered.data(), static_cast<int>(numbered.size()), "scene.orv", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  EXPECT_NE(parsed, nullptr);
  // Also reached when parsing failed, since the check above does not end the test; libxml2 returns
  // at once for a null document.
  xmlFreeDoc(parsed);
#endif
}

// Loads the same file twice into one document. Lists that were added to instead of replaced would
// show 4 lights instead of 2, and the saved text would differ.
TEST(SceneSchema, ReadingTwiceKeepsNothingOfTheFirstRead) {
  Document d;
  ASSERT_EQ(d.load(fixture()), 0);
  ASSERT_EQ(d.load(fixture()), 0);
  EXPECT_EQ(d.doc->getLights()->getNbObjects(), 2);
  EXPECT_EQ(d.doc->getLightsGroups()->getNbObjects(), 2);
  EXPECT_EQ(d.doc->getHeliodons()->getNbObjects(), 2);
  EXPECT_EQ(d.doc->getCameras()->getNbObjects(), 1);
  ASSERT_EQ(d.doc->getAnimations()->getNbObjects(), 2);
  EXPECT_EQ(d.doc->getAnimations()->getOrvObject(1)->getCameraPaths()->getNbObjects(), 2);
  EXPECT_EQ(d.save(), fixture());
}

TEST(SceneSchema, OlderBackgroundElementIsReadAndReplaced) {
  std::string older = fixture();
  // Renames the first opening and the first closing tag to the older spelling. The start of the
  // opening tag is matched without its end, since attributes follow it.
  for (const char* name : {"<Background", "</Background>"}) {
    std::string to = name;
    to.replace(to.find("Background"), 10, "Backgroung");
    older.replace(older.find(name), std::string(name).size(), to);
  }
  // A current element beside it is not the one read.
  older.replace(older.find("\t<Properties/>"), 0, "\t<Background/>\n");
  Document d;
  ASSERT_EQ(d.load(older), 0) << ::testing::PrintToString(d.feedback.texts());
  // Type 3 is the value in the older element; the empty current element could not have supplied
  // it.
  EXPECT_EQ(d.doc->getBackground()->getImageType(), 3);
  std::string saved = d.save();
  EXPECT_EQ(saved.find("Backgroung"), std::string::npos);
  // Equality with the fixture shows both effects of the save: the older element has given way to
  // the current one, and the empty extra element is gone.
  EXPECT_EQ(saved, fixture());
}

TEST(SceneSchema, OlderHeliodonElementIsReadAndReplaced) {
  // Older files hold one heliodon directly under the file element, its
  // sun-study options inside it.
  const std::string text = fixture();
  std::string first = segment(text, "\t\t<Heliodon>\n", "\t\t</Heliodon>\n");
  // Cuts off the line with the opening tag; the next statement cuts the closing one. What remains
  // are the children, which can then be wrapped in the older element.
  std::string inner = first.substr(first.find('\n') + 1);
  inner.erase(inner.rfind("\t\t</Heliodon>\n"));
  // The start includes the frequency attribute because cameras have an element named Options too.
  const std::string options = segment(text, "\t\t<Options\n\t\t\t Frequency", "\t\t</Options>\n");
  std::string older = "\t<Heliodon>\n" + inner + options + "\t</Heliodon>\n";
  Document d;
  ASSERT_EQ(d.load(edited(segment(text, "\t<Heliodons>\n", "\t</Heliodons>\n"), older)), 0)
      << ::testing::PrintToString(d.feedback.texts());
  // The whole list of two was replaced by the single older element, so one heliodon is left, the
  // winter sun.
  ASSERT_EQ(d.doc->getHeliodons()->getNbObjects(), 1);
  EXPECT_STREQ(d.heliodon(0)->getName(), "Winter sun");
  EXPECT_EQ(d.heliodon(0)->getShadowBlur(), 13);
  COrvHeliodonOpt* study = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getHeliodonOpt();
  EXPECT_EQ(study->getFrequencyUnit(), 4);
  EXPECT_TRUE(study->getAllRange());
  // Saved in the current form: the older element is gone.
  std::string saved = d.save();
  // The line end in the searched text ties it to an element indented by one tab. Without it the
  // current form, indented by two, would match as well.
  EXPECT_EQ(saved.find("\n\t<Heliodon>"), std::string::npos);
  EXPECT_EQ(segment(saved, "\t<Heliodons>\n", "\t</Heliodons>\n"), "\t<Heliodons>\n" + first + options + "\t</Heliodons>\n");
}

TEST(SceneSchema, LightsAreReplacedOnlyByALightsElementWithALight) {
  Document d;
  // Three lights against two in the fixture, so the counts tell kept lights (3), replaced ones (2)
  // and added ones (5) apart.
  for (int i = 0; i < 3; ++i) d.doc->getLights()->newOrvObject(-1)->setName("mine");
  std::string lights = segment(fixture(), "\t<Lights>\n", "\t</Lights>\n");
  // An empty container leaves the existing lights alone; it does not clear the list.
  ASSERT_EQ(d.load(edited(lights, "\t<Lights/>\n")), 0);
  ASSERT_EQ(d.doc->getLights()->getNbObjects(), 3);
  EXPECT_STREQ(d.light(2)->getName(), "mine");
  ASSERT_EQ(d.load(fixture()), 0);
  ASSERT_EQ(d.doc->getLights()->getNbObjects(), 2);
  EXPECT_STREQ(d.light(0)->getName(), "Desk lamp");
}

// Unlike a light, a heliodon that cannot be read does not fail the document: the load returns 0
// and reports nothing. Items before the bad one keep their file values, the later ones keep their
// defaults, and the second heliodon is read as usual.
TEST(SceneSchema, AHeliodonThatFailsKeepsWhatWasReadAndTheReadGoesOn) {
  Document d;
  ASSERT_EQ(d.load(edited("<Sun.Blur>13</Sun.Blur>", "<Sun.Blur>thirteen</Sun.Blur>")), 0);
  EXPECT_TRUE(d.feedback.messages.empty()) << ::testing::PrintToString(d.feedback.texts());
  ASSERT_EQ(d.doc->getHeliodons()->getNbObjects(), 2);
  EXPECT_EQ(d.heliodon(0)->getShadowPower(), 0.25) << "read before the failure";
  EXPECT_EQ(d.heliodon(0)->getShadowBlur(), 0) << "the failing value";
  // The name comes after the blur in the reading order, so "Winter sun" is not reached and the
  // default name stays.
  EXPECT_STREQ(d.heliodon(0)->getName(), "Heliodon") << "after the failure";
  EXPECT_STREQ(d.heliodon(1)->getName(), "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(d.doc->getLights()->getNbObjects(), 2) << "the document read went on";
}

TEST(SceneSchema, ASunStudyThatFailsKeepsWhatWasReadAndTheReadGoesOn) {
  Document d;
  // Fetched before the load and used after it, which relies on the document keeping the same
  // settings object through a read.
  COrvHeliodonOpt* study = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getHeliodonOpt();
  // The defaults are noted before the load, as the test expects exactly these to survive. The unit
  // is the value that fails, and the movie duration is read after it.
  const int unit = study->getFrequencyUnit();
  const double duration = study->getMovieDuration();
  ASSERT_EQ(d.load(edited("Frequency.Unit=\"Months\"", "Frequency.Unit=\"Weeks\"")), 0);
  EXPECT_TRUE(d.feedback.messages.empty()) << ::testing::PrintToString(d.feedback.texts());
  EXPECT_EQ(study->getFrequencyType(), 2) << "read before the failure";
  EXPECT_EQ(study->getFrequencyUnit(), unit) << "the failing value";
  EXPECT_EQ(study->getMovieDuration(), duration) << "after the failure";
  EXPECT_EQ(d.doc->getCameras()->getNbObjects(), 1) << "the document read went on";
}

// A value the format has no label for fails the save with the label error.
struct UnlabelledCase {
  // Used as the end of the test's name, so it is limited to letters, digits and underscores.
  const char* name;
  // Puts the bad number into the loaded model. The setters accept it; the check happens when the
  // value has to be turned into a label.
  std::function<void(COrvMgr*)> set;
  // Just the inner part of the error, with the value and the first and last label; the test adds
  // the words around it.
  const char* message;
};

class SceneUnlabelled : public ::testing::TestWithParam<UnlabelledCase> {};

TEST_P(SceneUnlabelled, FailsTheSave) {
  Document d;
  // The fixture is loaded first because the setters address its objects by index, such as the
  // second light or the first key of the garden path.
  ASSERT_EQ(d.load(fixture()), 0);
  GetParam().set(d.doc);
  MemoryStream stream;
  // Result 2 marks the failed save, where a good one gives 0.
  EXPECT_EQ(d.doc->write(&stream), 2);
  // Compares the complete list, so a second message would fail the test too. The text must match
  // the library's letter for letter, spelling included.
  EXPECT_EQ(d.feedback.texts(), std::vector<std::string>{std::string("Error \"") + GetParam().message + "\" while writting"});
}

INSTANTIATE_TEST_SUITE_P(
    Values, SceneUnlabelled,
    ::testing::Values(
        UnlabelledCase{"LightType", [](COrvMgr* doc) { doc->getLights()->getOrvObject(1)->setType(3); },
                       "No label for the value (3) [Point..Parallel]"},
        UnlabelledCase{"ShadowType", [](COrvMgr* doc) { doc->getLights()->getOrvObject(0)->setShadowType(-1); },
                       "No label for the value (-1) [None..Soft]"},
        UnlabelledCase{"LensFlareType", [](COrvMgr* doc) { doc->getHeliodons()->getOrvObject(1)->getLensFlare()->setType(4); },
                       "No label for the value (4) [LensFlare1..Standard]"},
        UnlabelledCase{"KeyType",
                       [](COrvMgr* doc) {
                         doc->getAnimations()->getOrvObject(1)->getCameraPaths()->getOrvObject(1)->getCamKeys()->getOrvObject(0)->setKeyType(5);
                       },
                       "No label for the value (5) [Timing..Target]"},
        UnlabelledCase{"DepthOfFieldType",
                       [](COrvMgr* doc) { doc->getCameras()->getOrvObject(0)->getViewInfo()->getDepthOfField()->setType(4); },
                       "No label for the value (4) [FromPoint..FromDistance]"},
        UnlabelledCase{"BackgroundImageType", [](COrvMgr* doc) { doc->getBackground()->setImageType(5); },
                       "No label for the value (5) [None..QTVRCubic]"}),
    [](const ::testing::TestParamInfo<UnlabelledCase>& info) { return std::string(info.param.name); });

TEST(SceneSchema, CurrentPathOutsideThePathsIsBroughtBackAndReported) {
  Document d;
  // The animation has two paths, so 5 is beyond the last index and comes out as 1. This is a
  // correction, not a failure: the load still returns 0, with one message.
  ASSERT_EQ(d.load(edited("<Current>1</Current>", "<Current>5</Current>")), 0);
  EXPECT_EQ(d.doc->getAnimations()->getOrvObject(1)->getCurrentPath(), 1);
  EXPECT_EQ(d.feedback.texts(), std::vector<std::string>{"IOrvAnimation::setCurrentPath - index invalid"});
}

// A required item missing or unreadable fails the document read with the
// error's text.
struct RequiredCase {
  const char* name;
  // How `from` and `to` work together is decided by variant(): either a replacement, or the two
  // ends of a piece to cut out.
  const char* from;
  const char* to;
  const char* message;
};

class SceneRequired : public ::testing::TestWithParam<RequiredCase> {};

// A `from` that starts with a TAB and ends with ">" cuts the segment from
// `from` to `to`; any other `from` is replaced by `to`.
std::string variant(const char* from, const char* to) {
  // A whole opening tag with its indentation, such as the one of Atmosphere, asks for the cut up
  // to the closing tag in `to`. A `from` that ends with a line end, or starts without a tab, is
  // replaced instead. The number of tabs also selects the element: one for the document's
  // atmosphere, four for that of a view.
  return from[0] == '\t' && std::string(from).back() == '>' ? edited(segment(fixture(), from, to), "")
                                                             : edited(from, to);
}

TEST_P(SceneRequired, FailsTheRead) {
  const RequiredCase& c = GetParam();
  Document d;
  EXPECT_EQ(d.load(variant(c.from, c.to)), 1);
  // One message and no more: the first failing item ends the read and nothing is reported on top
  // of it.
  EXPECT_EQ(d.feedback.texts(), std::vector<std::string>{c.message});
}

// The text for an item that is absent altogether. An item that is present but cannot be understood
// has a text of its own, such as the one for an invalid label or an invalid hex value.
const char* const kNull = "exception (pointer is NULL)";

INSTANTIATE_TEST_SUITE_P(
    Items, SceneRequired,
    ::testing::Values(RequiredCase{"LightPower", "<Power>150.000000</Power>", "", kNull},
                      RequiredCase{"LightPowerText", "<Power>150.000000</Power>", "<Power>lots</Power>", "Unknown reading error"},
                      RequiredCase{"LightType", "Type=\"Spot\"", "Type=\"Bulb\"", "Invalid label (Bulb) [Point..Parallel]"},
                      RequiredCase{"LightName", "<Name en=\"Desk lamp\"/>", "<Name/>", kNull},
                      RequiredCase{"LightLensFlare", "\t\t\t<Lens.Flare Type=\"Halo1\">", "</Lens.Flare>\n", kNull},
                      RequiredCase{"LightGroupList", "\t\t\t<Lights.Groups/>", "<Lights.Groups/>\n", kNull},
                      RequiredCase{"LightsGroupsContainer", "\t<Lights.Groups>", "\t</Lights.Groups>\n", kNull},
                      RequiredCase{"GroupID", "ID=\"0102030405060708090A0B0C0D0E0F10\"",
                                   "ID=\"01020304050607080G0A0B0C0D0E0F10\"", "Invalid hex value"},
                      RequiredCase{"AmbientColor", "\t\t<Color\n\t\t\t R=\"0\"", "B=\"127\"/>\n", kNull},
                      RequiredCase{"Atmosphere", "\t<Atmosphere>", "\t</Atmosphere>\n", kNull},
                      RequiredCase{"BackgroundURL", "<URL>file:///tmp/sky%20line.jpg</URL>", "", kNull},
                      RequiredCase{"BackgroundColorType", "Color.Type=\"Uniform\"", "Color.Type=\"Plain\"",
                                   "Invalid label (Plain) [None..Graduated.Line]"},
                      RequiredCase{"AnimationCurrent", "<Current>1</Current>", "", kNull},
                      RequiredCase{"CameraPaths", "<Camera.Paths/>", "", kNull},
                      RequiredCase{"CameraFocal", "<Focal>35.000000</Focal>", "", kNull},
                      RequiredCase{"CameraViewInfo", "\t\t\t<View.Info UUID=\"A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\">",
                                   "\t\t\t</View.Info>\n", kNull},
                      RequiredCase{"ViewBackgroundType", "Image.Type=\"3D\"", "Image.Type=\"4D\"",
                                   "Invalid label (4D) [None..QTVRCubic]"},
                      RequiredCase{"ViewForeground", "\t\t\t\t<Foregroung>", "\t\t\t\t</Foregroung>\n", kNull},
                      RequiredCase{"ForegroundPositionY", "<Position.Y>-7</Position.Y>", "", kNull},
                      RequiredCase{"ViewAtmosphere", "\t\t\t\t<Atmosphere>", "\t\t\t\t</Atmosphere>\n", kNull},
                      RequiredCase{"DepthOfField", "\t\t\t\t<Depth.Of.Field Type=\"FromDistance\">",
                                   "\t\t\t\t</Depth.Of.Field>\n", kNull},
                      RequiredCase{"DepthOfFieldType", "Type=\"FromDistance\"", "Type=\"FromNowhere\"",
                                   "Invalid label (FromNowhere) [FromPoint..FromDistance]"},
                      RequiredCase{"CameraLightPower", "<Power>0.750000</Power>", "", kNull},
                      RequiredCase{"ClippingBoxMaximum", "<Maximum\n\t\t\t\t\t\t X=\"7.000000\"",
                                   "<Maximal\n\t\t\t\t\t\t X=\"7.000000\"", kNull},
                      RequiredCase{"PathDuration", "<Movie.Duration>2.500000</Movie.Duration>", "", kNull},
                      RequiredCase{"PathPoints", "\t\t\t\t\t<Points>", "\t\t\t\t\t</Points>\n", kNull},
                      RequiredCase{"PathPointZ", " Z=\"3.000000\"/>\n\t\t\t\t\t</Points>", "/>\n\t\t\t\t\t</Points>", kNull},
                      RequiredCase{"PathViewInfo", "\t\t\t\t\t<View.Info UUID=\"B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\">",
                                   "\t\t\t\t\t</View.Info>\n", kNull},
                      RequiredCase{"PathCurrentTime", "<Current.Time>0.500000</Current.Time>", "", kNull},
                      RequiredCase{"KeyType", "Key.Type=\"Global\"", "Key.Type=\"Orbit\"",
                                   "Invalid label (Orbit) [Timing..Target]"},
                      RequiredCase{"KeyBezierSection", "<Bezier.Section>2</Bezier.Section>", "", kNull}),
    [](const ::testing::TestParamInfo<RequiredCase>& info) { return std::string(info.param.name); });

// An optional item absent: the object keeps the value it had before the read.
struct OptionalCase {
  const char* name;
  const char* from;
  const char* to;
  const char* container;  // the element whose first item is read
  // Creates an object in the given document, gives it values unlike the file's, reads it from the
  // container and tells whether the absent item kept its value while others were read.
  std::function<bool(COrvMgr*, TandrelXML::XIXMLElement*)> readKeeps;
};

// The light is marked before the read, so a kept value can be told from a default as well as from
// a file value. `kept` is asked only after a successful read; a failed one gives false at once.
bool lightKeeps(COrvMgr* doc, TandrelXML::XIXMLElement* lights, const std::function<void(COrvLight*)>& mark,
                const std::function<bool(COrvLight*)>& kept) {
  COrvLight* light = doc->getLights()->newOrvObject(-1);
  mark(light);
  return light->initWithXML(lights) && kept(light);
}

// A camera whose view information has its own values, read from the first
// "Perspective.View" of the container.
bool viewInfoKeeps(COrvMgr* doc, TandrelXML::XIXMLElement* views, const std::function<bool(IOrvViewInfo*)>& kept) {
  COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  // Taken before the read and examined after it, so the camera has to fill its existing view
  // information instead of putting a new one in its place.
  IOrvViewInfo* info = camera->getViewInfo();
  // The marks 9, 8 and 5 differ from the fixture's 0.75, 2.5 and 7, so each result can be traced
  // to its source.
  info->getCameraLight()->setPower(9);
  info->getRadiosityLight()->setPower(8);
  info->getClippingBox()->setMaximum({5, 5, 5});
  // The name "Front" comes from the file and shows that the camera was really read.
  return camera->initWithXML(views) && std::string(camera->getName()) == "Front" && kept(info);
}

// Marks more than one case needs, because a missing item can affect its neighbours too; the
// caller's `kept` decides which marks must have survived.
bool heliodonKeeps(COrvMgr* doc, TandrelXML::XIXMLElement* heliodons, const std::function<bool(COrvHeliodon*)>& kept) {
  COrvHeliodon* sun = doc->getHeliodons()->newOrvObject(-1);
  sun->setName("Mine");
  sun->setColored(true);
  sun->getLensFlare()->setSize(7);
  sun->setColor(4, COrvColor(1, 1, 1));
  sun->getSkyLight()->setFactor(9);
  return sun->initWithXML(heliodons) && kept(sun);
}

class SceneOptional : public ::testing::TestWithParam<OptionalCase> {};

TEST_P(SceneOptional, KeepsTheObjectsValue) {
  const OptionalCase& c = GetParam();
  // Must live until the end of the test: the container read below is part of this document's
  // element tree, although the values go into the other document.
  Document source;
  ASSERT_EQ(source.load(variant(c.from, c.to)), 0) << ::testing::PrintToString(source.feedback.texts());
  TandrelXML::XIXMLElement* file = dynamic_cast<CORV*>(source.doc)->fileNode();
  TandrelXML::XIXMLElement* container = file->FindElement(file->GetKey(c.container));
  ASSERT_NE(container, nullptr);
  // A new document, so that nothing the edited file left in the source model can pass for a kept
  // value.
  Document target;
  EXPECT_TRUE(c.readKeeps(target.doc, container));
  // An absent optional item is no error, so nothing may be reported.
  EXPECT_TRUE(target.feedback.messages.empty()) << ::testing::PrintToString(target.feedback.texts());
}

INSTANTIATE_TEST_SUITE_P(
    Items, SceneOptional,
    ::testing::Values(
        OptionalCase{"LightUIValue", "\t\t\t<UI.Value>-1</UI.Value>\n", "", "Lights",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return lightKeeps(
                           doc, e, [](COrvLight* l) { l->setUIValue(5); },
                           [](COrvLight* l) { return l->getUIValue() == 5 && l->getPower() == 150.0; });
                     }},
        OptionalCase{"LightUUID", "\n\t\t\t UUID=\"00112233445566778899AABBCCDDEEFF\"", "", "Lights",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       // Zero except for one field, so it differs from the identifier that was cut
                       // out of the file. The lambdas may hold it by reference, since lightKeeps()
                       // calls them before it returns.
                       COrvUUID own{};
                       own.data1 = 77;
                       return lightKeeps(
                           doc, e, [&](COrvLight* l) { l->setUUID(own); },
                           [&](COrvLight* l) { return uuid(*l->getUUID()) == uuid(own); });
                     }},
        OptionalCase{"LensFlareIntensity", "\t\t\t\t<Intensity>0.500000</Intensity>\n", "", "Lights",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return lightKeeps(
                           doc, e, [](COrvLight* l) { l->getLensFlare()->setIntensity(9); },
                           [](COrvLight* l) {
                             // An absent item inside the lens flare costs just that item: the size
                             // is still read as 2.
                             return l->getLensFlare()->getIntensity() == 9 && l->getLensFlare()->getSize() == 2.0;
                           });
                     }},
        OptionalCase{"GroupUIValue", "<Name en=\"Default\"/>\n\t\t\t<UI.Value>0</UI.Value>", "<Name en=\"Default\"/>",
                     "Lights.Groups",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       IOrvLightsGroup* group = doc->getLightsGroups()->newOrvObject(-1);
                       group->setUIValue(8);
                       // The first group of the container is read, the one named "Default", whose
                       // value the edit removed.
                       return group->initWithXML(e) && group->getUIValue() == 8 &&
                              std::string(group->getName()) == "Default";
                     }},
        OptionalCase{"HeliodonName", "\t\t\t<Name en=\"Winter sun\"/>\n", "", "Heliodons",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return heliodonKeeps(doc, e, [](COrvHeliodon* s) {
                         // Without the name, the lens flare and the colours are not taken from the
                         // file either: the size stays 7 where the file has 0.5, and the red of
                         // the last colour stays 1 where it has 13. The sky light and the shadow
                         // blur are still read.
                         return std::string(s->getName()) == "Mine" && s->getColored() &&
                                s->getLensFlare()->getSize() == 7 && s->getColor(4)->red == 1 &&
                                s->getSkyLight()->getFactor() == 0.3 && s->getShadowBlur() == 13;
                       });
                     }},
        OptionalCase{"HeliodonSkyLight",
                     "\t\t\t<Sky.Light>\n\t\t\t\t<Used/>\n\t\t\t\t<Factor>0.300000</Factor>\n", "\t\t\t<Other>\n",
                     "Heliodons",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return heliodonKeeps(doc, e, [](COrvHeliodon* s) {
                         // The reverse case: the sky light keeps its marked factor 9, while the
                         // name is read from the file.
                         return s->getSkyLight()->getFactor() == 9 && std::string(s->getName()) == "Winter sun";
                       });
                     }},
        OptionalCase{"CameraLight", "\t\t\t\t<Camera.Light>", "\t\t\t\t</Camera.Light>\n", "Perspective.Views",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return viewInfoKeeps(doc, e, [](IOrvViewInfo* info) {
                         // The two lights are independent of each other: with the camera light cut
                         // out its power stays 9, and the radiosity light is still read as 2.5.
                         // The next case exchanges the roles.
                         return info->getCameraLight()->getPower() == 9 && info->getRadiosityLight()->getPower() == 2.5;
                       });
                     }},
        OptionalCase{"RadiosityLight", "\t\t\t\t<Radiosity.Light>", "\t\t\t\t</Radiosity.Light>\n",
                     "Perspective.Views",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return viewInfoKeeps(doc, e, [](IOrvViewInfo* info) {
                         return info->getRadiosityLight()->getPower() == 8 && info->getCameraLight()->getPower() == 0.75;
                       });
                     }},
        OptionalCase{"ClippingBox", "\t\t\t\t<Clipping.Box>", "\t\t\t\t</Clipping.Box>\n", "Perspective.Views",
                     [](COrvMgr* doc, TandrelXML::XIXMLElement* e) {
                       return viewInfoKeeps(doc, e, [](IOrvViewInfo* info) {
                         // The file's corner has X 7, so 5 is the mark that was set before the
                         // read.
                         return info->getClippingBox()->getMaximum()->x == 5 && info->getCameraLight()->getPower() == 0.75;
                       });
                     }}),
    [](const ::testing::TestParamInfo<OptionalCase>& info) { return std::string(info.param.name); });

} // namespace

// The bounding box of object instances: two corners under the axis rule,
// optional as a whole, both corners required when it is there.
namespace {

TEST(BoundingBoxElement, WritesBothCornersAndReadsThemBack) {
  OrvTest::FakeDocument owner;
  // Makes the owner a client of the legacy axis order, so corners are exchanged on their way out:
  // (1, 2, 3) is written with Y 3 and Z 2.
  owner.legacy = true;
  OrvTest::TestTree tree;
  TdOrv::CXMLCursor top(&owner, tree.top);
  TdOrv::COrvVector low{1, 2, 3}, high{4, 5, 6};
  TdOrv::putBoundingBox(top, low, high);
  EXPECT_EQ(tree.written(),
            "<T>\n\t<Bounding.Box>\n\t\t<Min.Point\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"3.000000\"\n\t\t\t Z=\"2.000000\"/>\n"
            "\t\t<Max.Point\n\t\t\t X=\"4.000000\"\n\t\t\t Y=\"6.000000\"\n\t\t\t Z=\"5.000000\"/>\n\t</Bounding.Box>\n</T>\n");
  // Start at zero, so the values compared below must come from the element. Reading applies the
  // exchange a second time, which restores the original order.
  TdOrv::COrvVector readLow{}, readHigh{};
  ASSERT_TRUE(TdOrv::findBoundingBox(top, readLow, readHigh));
  expectVector(&readLow, 1, 2, 3);
  expectVector(&readHigh, 4, 5, 6);
}

TEST(BoundingBoxElement, AbsentKeepsTheCornersAndAHalfBoxFails) {
  OrvTest::TestTree tree;
  // No owner is needed here, because the corners are either left alone or equal in all three
  // components, where the axis order makes no difference.
  TdOrv::CXMLCursor top(nullptr, tree.top);
  TdOrv::COrvVector low{7, 7, 7}, high{8, 8, 8};
  // An absent box is reported by the result false, not by an error, and leaves both corners as
  // they were.
  EXPECT_FALSE(TdOrv::findBoundingBox(top, low, high));
  TandrelXML::XIXMLElement* box = tree.add(tree.top, "Bounding.Box");
  TandrelXML::XIXMLElement* min = tree.add(box, "Min.Point");
  // The first corner is complete and readable, so what fails below is the missing second corner.
  for (const char* axis : {"X", "Y", "Z"}) tree.attribute(min, axis, "0");
  EXPECT_EQ(OrvTest::raisedText([&] { TdOrv::findBoundingBox(top, low, high); }), "exception (pointer is NULL)");
  // The first corner could have been read as 0, 0, 0, yet 7 must remain: the caller's vectors may
  // be assigned only when both corners have been read.
  expectVector(&low, 7, 7, 7);
  expectVector(&high, 8, 8, 8);
}

} // namespace
