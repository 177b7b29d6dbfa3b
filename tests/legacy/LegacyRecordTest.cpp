// Light and material records of the database on small texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;

namespace {

// A database with the given materials and lights sections around one point and polygon.
std::string database(const std::string& materials, const std::string& lights) {
  // The sections have no titles and are told apart by position, so each argument must begin with
  // its own count: "0" is an empty section. In between come one point, a count of 0 and one
  // polygon that uses point 0 three times.
  return materials + "\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n" + lights;
}

int readDatabase(LegacyRead& scene, const std::string& materials, const std::string& lights) {
  return scene.read("-dbfile x.db\n", {{"x.db", database(materials, lights)}});
}

TEST(LegacyLightRecord, TheConeGivesTheKind) {
  struct Case {
    const char* geometry;
    int type;
    double cone, sharpness;
  };
  // The fourth and fifth numbers after the colour are cone and sharpness. A cone of 30 gives type
  // 1 and keeps both; a cone of 0 gives type 2, where the 0.9 is dropped and 20 and 0.5 are
  // expected; with no such numbers the type is 0, again with 20 and 0.5.
  const Case cases[] = {{"0 0 0 30 0.5", 1, 30, 0.5},
                        {"0 0 0 0 0.9", 2, 20, 0.5},
                        {"", 0, 20, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    LegacyRead scene;
    ASSERT_EQ(readDatabase(scene, "0", std::string("1\n#Lamp\n0 0 300 255 255 255 ") + c.geometry + " W 40 R O\n"), 0);
    ASSERT_EQ(scene.document->getLights()->getNbObjects(), 1);
    COrvLight* lamp = scene.document->getLights()->getOrvObject(0);
    EXPECT_STREQ(lamp->getName(), "Lamp");
    EXPECT_EQ(lamp->getType(), c.type);
    EXPECT_DOUBLE_EQ(lamp->getConeAngle(), c.cone);
    EXPECT_DOUBLE_EQ(lamp->getSharpness(), c.sharpness);
    EXPECT_DOUBLE_EQ(lamp->getPower(), 40);
    EXPECT_EQ(lamp->getShadowType(), 1);
    EXPECT_TRUE(lamp->getActive());
  }
}

TEST(LegacyLightRecord, AnOnlySunLightLeavesNoLightAndSwitchesHeliodonZero) {
  for (bool on : {true, false}) {
    LegacyRead scene;
    // The heliodon starts in the opposite state, so the check below passes only if the O or F flag
    // of the record switches it. The sun record carries a cone of -1.0, where the lamps above have
    // 0 or more.
    scene.document->getHeliodon()->setActive(!on);
    ASSERT_EQ(readDatabase(scene, "0", std::string("1\n#Sun\n0 0 0 255 255 255 0 0 0 -1.0 0.0 W 1 ") + (on ? "O" : "F") + "\n"), 0);
    EXPECT_EQ(scene.document->getLights()->getNbObjects(), 0);
    EXPECT_EQ(scene.document->getHeliodon()->getActive(), on);
  }
}

// Each record's name line is the last comment before its values, whatever its length.
TEST(LegacyLightRecord, LongNamesAndCommentsBetweenLights) {
  LegacyRead scene;
  // Two comment lines stand before the second light, and the later one names it. The comment after
  // the first position falls inside a record and must not change a name. The last name is shorter
  // than the ones before it, so letters left over from them would show.
  ASSERT_EQ(readDatabase(scene, "0",
                         "3\n#The lamp above the kitchen table, on the left\n"
                         "0 0 300   # position\n 255 255 255 W 40 O\n"
                         "# a comment line between two lights\n"
                         "#The reading lamp of the study upstairs\n1 2 3 10 10 10 W 2 F\n"
                         "#Short\n4 5 6 20 20 20 E\n"),
            0) << ::testing::PrintToString(scene.feedback.texts());
  ASSERT_EQ(scene.document->getLights()->getNbObjects(), 3);
  EXPECT_STREQ(scene.document->getLights()->getOrvObject(0)->getName(), "The lamp above the kitchen table, on the left");
  EXPECT_STREQ(scene.document->getLights()->getOrvObject(1)->getName(), "The reading lamp of the study upstairs");
  EXPECT_FALSE(scene.document->getLights()->getOrvObject(1)->getActive());
  EXPECT_STREQ(scene.document->getLights()->getOrvObject(2)->getName(), "Short");
  EXPECT_DOUBLE_EQ(scene.document->getLights()->getOrvObject(2)->getPosition()->x, 4);
}

TEST(LegacyMaterialRecord, HeaderForms) {
  struct Case {
    const char* name;
    std::string record;
    const char* materialName;
    const char* url;
    bool visible, castShadow;
    double smoothing;
  };
  // With P the shader path becomes a file URL; with X it stays as written and the name may hold
  // UTF-8 bytes. The number that follows changes several results: 384 expects a hidden material
  // that casts no shadow, with smoothing 1.0 in place of the 0.5 or 0.4 given, while 0 expects
  // both switches on and keeps 0.3. Both #NoShader and a missing name line give the name "Material
  // #0".
  const Case cases[] = {
      {"Ansi", "##-P 384 0.5 1.0\n##-S \"C:\\a b\\x.shd\"\n#\"Brick\"\ne 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n", "Brick",
       "file:///C|/a%20b/x.shd", false, false, 1.0},
      {"Utf8", "##-X 384 0.4 1.0\n##-S \"C:\\a b\\x.shd\"\n#\"Brique \xC3\xA9\"\ne 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n",
       "Brique \xC3\xA9", "C:\\a b\\x.shd", false, false, 1.0},
      {"KeptSmoothing", "##-P 0 0.3 1.0\n#NoShader\ne 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n", "Material #0", "", true, true, 0.3},
      {"NodesOnly", "e 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n", "Material #0", "", true, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyRead scene;
    ASSERT_EQ(readDatabase(scene, "1\n" + c.record, "0\n"), 0) << ::testing::PrintToString(scene.feedback.texts());
    ASSERT_EQ(scene.document->getProperties()->getNbObjects(), 1);
    COrvProperty* material = scene.document->getProperties()->getOrvObject(0);
    EXPECT_STREQ(material->getName(), c.materialName);
    EXPECT_STREQ(material->getTCE()->getURL(), c.url);
    EXPECT_EQ(material->getVisible(), c.visible);
    EXPECT_EQ(material->getCastShadow(), c.castShadow);
    EXPECT_DOUBLE_EQ(material->getSmooth(), c.smoothing);
    EXPECT_NE(material->getTCE()->getRootNode()->getTCENode()->getChild(0)->asLeafNode(), nullptr);
  }
}

TEST(LegacyMaterialRecord, NodesNestedBeyondTheLimitFailInsteadOfOverflowing) {
  std::string nodes;
  // Each t line opens a node that waits for another node, so the nesting grows by one per line and
  // no e line ever ends it. The reader has to stop at its own limit, before the depth exhausts the
  // stack.
  for (int i = 0; i < 100000; ++i) nodes += "t 0 0 0 0 0 0 0 0 0 1 0\n";
  LegacyRead scene;
  EXPECT_EQ(readDatabase(scene, "1\n" + nodes, "0\n"), 1);
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{"Shader nodes nested too deep"});
  EXPECT_EQ(scene.document->getProperties()->getNbObjects(), 0);
}

} // namespace

namespace {

// A database far larger than the reader's blocks, from a stream that hands out
// a few bytes per call: the lights after the points still find their names.
TEST(LegacyDatabase, LargeDatabaseFromShortReads) {
  std::string points = "30000\n";
  // The x of each point is its own index, so a point lost or read twice would shift the last one
  // away from 29999. The lines add up to roughly 680,000 bytes.
  for (int i = 0; i < 30000; ++i) points += std::to_string(i) + " 1.5 -2   # point\n";
  std::string db = "0\n" + points + "0\n1\np 0 3 0 1 2\n2\n#First light\n1 2 3 4 5 6 W 1 O\n#Second\n7 8 9 1 1 1 W 2 F\n";
  LegacyRead scene;
  // Seven bytes per read cut numbers, names and comments apart in the middle, so the reader must
  // carry an unfinished token over from one call to the next.
  struct Chunked : OrvTest::MemoryStream {
    explicit Chunked(std::string bytes) : MemoryStream(std::move(bytes)) { maxChunk = 7; }
  };
  // A local struct cannot use the local variables of the function around it, which is why it holds
  // its own copy of the database text. The stream made by openSecondary is not kept here and
  // passes to the caller.
  struct Source : OrvTest::MemoryStream {
    explicit Source(std::string options, std::string database) : MemoryStream(std::move(options)), db(std::move(database)) {
      maxChunk = 3;
    }
    TdOrv::COrvStream* openSecondary(const char*, int) override { return new Chunked(db); }
    std::string db;
  } source("-dbfile x.db\n", db);
  ASSERT_EQ(scene.document->read(&source), 0) << ::testing::PrintToString(scene.feedback.texts());
  ASSERT_EQ(scene.document->getPoints()->getNbObjects(), 30000);
  EXPECT_DOUBLE_EQ(scene.document->getPoints()->getOrvObject(29999)->x, 29999);
  EXPECT_DOUBLE_EQ(scene.document->getPoints()->getOrvObject(29999)->y, -2);
  ASSERT_EQ(scene.document->getLights()->getNbObjects(), 2);
  EXPECT_STREQ(scene.document->getLights()->getOrvObject(0)->getName(), "First light");
  EXPECT_STREQ(scene.document->getLights()->getOrvObject(1)->getName(), "Second");
}

} // namespace

// Record values outside the ranges of the entities' setters stay as the file
// has them; only the values a record names a setter for are clipped.
TEST(LegacyRecordValues, AreStoredAsReadBeyondTheSettersRanges) {
  LegacyRead scene;
  ASSERT_EQ(scene.read("-anim \"Path\" 0 1 1 0 1 0\n 0  0 0 0  0 0 0\n 1\n"
                       " 400 200 1 2 3 10 20 1.5 1 2.5 0 -1.5  0 0 0\n"
                       "-pano \"Node\" 0 0 0 1 0 0 3 250 2.5 -3 0\n"
                       "-pano \"Other\" 0 0 0 1 0 0 3 50 1 0 0\n"
                       "-link 0 0 1 1 0 0 0 1 0 Y N 3 -1 2 -2\n"
                       " 9 9 1 1 1 1 1 1 5 -5   0 0 0 0 0 0 0 0 -7 7\n"
                       "-view_object \"Model\" 3 0 0 0 100 0.5 400 200 10 10 0 0 270 0 -90\n"
                       "-dbfile x.db\n",
                       {{"x.db", database("0", "1\n#Lamp\n0 0 300 255 255 255 0 0 0 30 0.5 W 9000 P 2 Z 20 1.5 O\n")}}),
            0)
      << ::testing::PrintToString(scene.feedback.texts());
  // No message at all is allowed, since a setter that clips would report it, as the
  // PanoramaCountsClip case of the options tests shows.
  EXPECT_TRUE(scene.feedback.texts().empty()) << ::testing::PrintToString(scene.feedback.texts());

  COrvLight* lamp = scene.document->getLights()->getOrvObject(0);
  EXPECT_DOUBLE_EQ(lamp->getPower(), 9000);
  EXPECT_DOUBLE_EQ(lamp->getShadowPower(), 2);
  EXPECT_EQ(lamp->getMapSize(), 20);
  EXPECT_DOUBLE_EQ(lamp->getBias(), 1.5);

  // The key hangs below a camera path, which hangs below the animation; pitch 400 and focal length
  // 200 are the first two numbers of the key line.
  COrvCamKey* key = scene.document->getAnimations()->getOrvObject(0)->getCameraPaths()->getOrvObject(0)->getCamKeys()->getOrvObject(0);
  EXPECT_DOUBLE_EQ(key->getPitch(), 400);
  EXPECT_DOUBLE_EQ(key->getFocal(), 200);
  EXPECT_DOUBLE_EQ(key->getAnticipation(), 1.5);
  EXPECT_DOUBLE_EQ(key->getBezierT(), 2.5);
  EXPECT_DOUBLE_EQ(key->getBezierTransitionT(), -1.5);

  IOrvPanorama* panorama = scene.document->getPanoramas()->getOrvObject(0);
  IOrvPanoNode* node = panorama->getPanoNodes()->getOrvObject(0);
  EXPECT_DOUBLE_EQ(node->getFocal(), 250);
  EXPECT_DOUBLE_EQ(node->getZoom(), 2.5);
  EXPECT_DOUBLE_EQ(node->getVerticalPan(), -3);

  COrvPanoLink* link = panorama->getPanoLinks()->getOrvObject(0);
  EXPECT_DOUBLE_EQ(link->getZoom1(), 3);
  EXPECT_DOUBLE_EQ(link->getZoom2(), -1);
  EXPECT_DOUBLE_EQ(link->getVerticalPan1(), 2);
  EXPECT_DOUBLE_EQ(link->getVerticalPan2(), -2);
  COrvVector2D hotspot{};
  // Index 4 is the last of five points, so the pairs 5 -5 and -7 7 are those that close the two
  // runs of ten numbers in the record.
  link->getHotspot1(&hotspot, 4);
  EXPECT_DOUBLE_EQ(hotspot.x, 5);
  EXPECT_DOUBLE_EQ(hotspot.y, -5);
  link->getHotspot2(&hotspot, 4);
  EXPECT_DOUBLE_EQ(hotspot.x, -7);
  EXPECT_DOUBLE_EQ(hotspot.y, 7);

  COrvViewObject* view = scene.document->getViewObjects()->getOrvObject(0);
  EXPECT_DOUBLE_EQ(view->getFocal(), 0.5);
  EXPECT_EQ(view->getHorizontalAngle(), 400);
  EXPECT_EQ(view->getVerticalAngle(), 200);
}
