// The "Options", "Materials" and "Lights" data blocks of library-1.0 native
// documents, and the legacy form of shader files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;
using OrvTest::legacyFixture;

namespace {

// One read of the fixture has to fill options, materials, geometry and lights together, without a
// single message. The feedback is printed when the read fails, because the return value alone does
// not tell which part went wrong.
TEST(EarlyDocument, AllThreeBlocksAreRead) {
  LegacyRead scene;
  ASSERT_EQ(scene.read(legacyFixture("early10.orv")), 0) << ::testing::PrintToString(scene.feedback.texts());
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{});
  COrvMgr* d = scene.document;
  int major = 0, minor = 0;
  d->getFileVersion(&major, &minor);
  EXPECT_EQ(major, 4);
  EXPECT_EQ(minor, 5);

  // Options: the switches are not cleared for a data block.
  EXPECT_EQ(d->getAmbient()->getColor()->blue, 7);
  EXPECT_EQ(d->getBackground()->getColor()->green, 20);
  EXPECT_TRUE(scene.ex()->getImageRenderingOpt()->getRenderingOpt()->getShadow());
  EXPECT_EQ(scene.ex()->getImageRenderingOpt()->getRenderingOpt()->getWidth(), 640);
  ASSERT_EQ(d->getCameras()->getNbObjects(), 1);
  EXPECT_STREQ(d->getCameras()->getOrvObject(0)->getName(), "Door");
  EXPECT_DOUBLE_EQ(d->getCameras()->getOrvObject(0)->getPosition()->z, -300);

  // Materials: written by the renderer itself, so a smoothing of 0.5 stays.
  ASSERT_EQ(d->getProperties()->getNbObjects(), 2);
  EXPECT_STREQ(d->getProperties()->getOrvObject(0)->getName(), "Wall");
  EXPECT_DOUBLE_EQ(d->getProperties()->getOrvObject(0)->getSmooth(), 0.5);
  EXPECT_STREQ(d->getProperties()->getOrvObject(0)->getTCE()->getURL(), "file:///C|/m/wall.shd");
  EXPECT_STREQ(d->getProperties()->getOrvObject(1)->getName(), "Floor");

  // Geometry in the older axis order.
  ASSERT_EQ(d->getPoints()->getNbObjects(), 3);
  EXPECT_DOUBLE_EQ(d->getPoints()->getOrvObject(2)->y, 50);
  EXPECT_EQ(d->getPolygons()->getNbObjects(), 1);

  // Lights: the sun light becomes heliodon 0.
  ASSERT_EQ(d->getLights()->getNbObjects(), 1);
  EXPECT_STREQ(d->getLights()->getOrvObject(0)->getName(), "Bulb");
  EXPECT_EQ(d->getLights()->getOrvObject(0)->getShadowType(), 1);
  EXPECT_TRUE(d->getHeliodon()->getShadow());
  EXPECT_DOUBLE_EQ(d->getHeliodon()->getShadowPower(), 0.5);

  ASSERT_EQ(d->getObjectInstances()->getNbObjects(), 1);
  EXPECT_STREQ(d->getObjectInstances()->getOrvObject(0)->getClassName(), "ModelObject");
}

// Another program's 0.5 and 0.4 mean full smoothing; the renderer's own are kept.
TEST(EarlyDocument, SmoothingDependsOnTheWritingApplication) {
  // The fixture's smoothing of 0.5 stays for "Velmorine", also when three extra bytes stand inside
  // the name, and becomes 1.0 for any other name tried here.
  struct Case {
    const char* application;
    double smoothing;
  };
  const Case cases[] = {{"name=\"Velmorine\" version=\"1.0\"", 0.5},
                        {"name=\"Vel\xE2\x80\xA2morine\" version=\"1.0\"", 0.5},
                        {"name=\"Other\" version=\"1.0\"", 1.0}};
  std::string document = legacyFixture("early10.orv");
  const std::string original = "name=\"Velmorine\" version=\"1.0\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.application);
    std::string text = document;
    // The fixture must contain the original text exactly. If it did not, find() would return npos
    // and replace() would throw std::out_of_range, so a changed fixture cannot pass unnoticed.
    text.replace(text.find(original), original.size(), c.application);
    LegacyRead scene;
    ASSERT_EQ(scene.read(text), 0);
    EXPECT_DOUBLE_EQ(scene.document->getProperties()->getOrvObject(0)->getSmooth(), c.smoothing);
    // The flag lasts only while the block is read: a later legacy database is not affected.
    ASSERT_EQ(scene.read("-dbfile d\n", {{"d", "1\n##-P 0 0.4 1\n##-S \"s\"\n#n\ne 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n"
                                                 "1\n0 0 0\n0\n1\np 0 3 0 0 0\n0\n"}}),
              0);
    // The second read adds to the same document. Wall and Floor hold indices 0 and 1, so the new
    // material is number 2. Its 0.4 becomes 1.0 in all three cases, including those where the
    // first document kept its 0.5.
    EXPECT_DOUBLE_EQ(scene.document->getProperties()->getOrvObject(2)->getSmooth(), 1.0);
  }
}

// Each payload breaks off or goes wrong inside its own block. The read must return 1 and leave
// exactly one message, which quotes the block reader's error and adds the element's name.
TEST(EarlyDocument, ABadBlockFailsTheReadWithItsName) {
  struct Case {
    const char* element;
    const char* payload;
    const char* message;
  };
  const Case cases[] = {
      {"Options", "-vr_output_type 12", "Error \"Error in COPTIO::read : wrong vr output type()\" while parsing 'Options' data block"},
      {"Materials", "1\n##-P 0 1 1\n# Nothing\n", "Error \"Error in CPropertyDBIO::read()!\" while parsing 'Materials' data block"},
      {"Lights", "1\n#L\n0 0 0 1 1 1 Q\n", "Error \"Error in CLightIO::read() : error reading flags!\" while parsing 'Lights' data block"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // Builds the smallest document around the payload, with the element name used for both tags.
    // CDATA lets the payload hold any characters except its end mark without escaping.
    std::string text = std::string("<?Orv library=\"1.0\" file=\"4.0\"?>\n<Orv.File><") + c.element + "><![CDATA[" +
                       c.payload + "]]></" + c.element + "></Orv.File>\n";
    LegacyRead scene;
    EXPECT_EQ(scene.read(text), 1);
    EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{c.message});
  }
}

// A shader file in the legacy form: anything up to two "!", then one node record.
TEST(LegacyShaderFile, ReplacesTheTopNodeOfTheMaterial) {
  // The text up to the second "!" is skipped, then the "m" record replaces the material's top
  // node. The "e" record after it becomes the only child of that node, which is why its first
  // number, 10, is looked for as the red of child 0.
  LegacyRead scene;
  COrvProperty* material = scene.document->getProperties()->newOrvObject(0);
  ASSERT_NE(material, nullptr);
  OrvTest::MemoryStream stream(
      "Vel*morine shader ! written by hand !\n"
      "m \"file:///C|/t/oak.jpg\" K  0 0 0  0 0 1  1 0 0  0 1 0  0 100 100 0  N N  C 0 0 0 N 0 0 0 N N  Y Y  S N I\n"
      "   0 0 0   1 1 1  2 2 2  3 3 3  4.0\n"
      "     e 10 20 30  0 0 0  0 0 0  0 0 0  6 1\n");
  ASSERT_EQ(scene.ex()->readShader(material, &stream), 0) << ::testing::PrintToString(scene.feedback.texts());
  ITCENode* top = material->getTCE()->getRootNode()->getTCENode()->getChild(0);
  IMappingNode* map = top->asMappingNode();
  ASSERT_NE(map, nullptr);
  EXPECT_STREQ(map->getURL(eMapDiffuse), "file:///C|/t/oak.jpg");
  EXPECT_TRUE(map->getShader());
  EXPECT_FALSE(map->getXInvert());
  EXPECT_TRUE(map->getYInvert());
  EXPECT_EQ(map->getProjection(), 3);
  EXPECT_FALSE(map->getPlanar());
  EXPECT_FALSE(map->getVisible());
  EXPECT_TRUE(map->getMix());  // no "V": mix value 1
  EXPECT_DOUBLE_EQ(map->getMixValue(), 1.0);
  ASSERT_EQ(top->getNbChildren(), 1);
  EXPECT_EQ(top->getChild(0)->asLeafNode()->getDiffuse()->red, 10);
}

// With no mark or only one, the start of the record is not found and both cases give the same
// assertion message. The third has both marks, but its record ends after three numbers, so the
// failure comes while the node is being read.
TEST(LegacyShaderFile, FailuresKeepTheMaterialsShader) {
  struct Case {
    const char* bytes;
    const char* message;
  };
  const Case cases[] = {{"no marks at all", "exception (assertion failed)"},
                        {"only ! one mark", "exception (assertion failed)"},
                        {"!!c 0 0 0", "This is not a number"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    LegacyRead scene;
    COrvProperty* material = scene.document->getProperties()->newOrvObject(0);
    ITCENode* before = material->getTCE()->getRootNode()->getTCENode()->getChild(0);
    OrvTest::MemoryStream stream(c.bytes);
    EXPECT_EQ(scene.ex()->readShader(material, &stream), 1);
    EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{c.message});
    // Compares addresses and not contents: the very node from before the call must still be in
    // place. A new node may therefore be attached only after its record has been read completely.
    EXPECT_EQ(material->getTCE()->getRootNode()->getTCENode()->getChild(0), before);
  }
}

} // namespace
