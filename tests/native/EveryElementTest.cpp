// A scene that uses every element of the light, camera, sun, environment,
// option, panorama, object and view schemas with values other than the
// defaults, built through the public interfaces, and the fixture made from
// it: each read and saved again gives the same bytes, in both client
// revisions, and parses as XML.
#include <gtest/gtest.h>
#if defined(ORV_HAVE_LIBXML2)
#include <libxml/parser.h>
#endif

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Binary mode keeps line ends as they are in the file, which a byte comparison needs. A file that
// cannot be opened gives an empty string, and the fixture test stops on that.
std::string fixture() {
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/every-element.orv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A failed write is recorded as a test failure but does not stop the caller: the fatal ASSERT form
// cannot be used in a function that returns a value.
std::string save(COrvMgr* doc) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), 0);
  return stream.bytes();
}

// Fills the sixteen bytes with consecutive values from the seed, so 0xA0 gives A0 to AF. The same
// seed always gives the same identifier, which is how a reference and its target are made to agree
// below.
COrvUUID uuid(unsigned char seed) {
  COrvUUID id{};
  for (int i = 0; i < 16; ++i) reinterpret_cast<unsigned char*>(&id)[i] = static_cast<unsigned char>(seed + i);
  return id;
}

COrvColor color(int red, int green, int blue) {
  COrvColor c{};
  c.red = static_cast<unsigned char>(red);
  c.green = static_cast<unsigned char>(green);
  c.blue = static_cast<unsigned char>(blue);
  return c;
}

// Used for the camera, the parallel view, both panorama nodes, the camera path and the view
// object. The seed sets the identifier and the UI value, so seed 0x20 gives a UI value of 32 and
// no two view infos are alike. The lights group identifier and the heliodon name match the group
// and the sun set up in the scene.
void fillViewInfo(IOrvViewInfo* info, unsigned char seed) {
  info->setUUID(uuid(seed));
  info->setLocked(true);
  info->setUIValue(seed);
  info->getBackground()->setURL("file:///sky.jpg");
  info->getBackground()->setColorType(1);
  info->getForeground()->setURL("file:///frame.png");
  info->getForeground()->setPositionX(4);
  info->getForeground()->setPositionY(-2);
  *info->getLightsGroups()->getOrvObject(0) = uuid(0xA0);
  info->setHeliodonName("Summer");
  info->getAtmosphere()->setUsed(true);
  info->getAtmosphere()->setScale(3);
  info->getDepthOfField()->setUsed(true);
  info->getDepthOfField()->setType(3);
  info->getDepthOfField()->setClearnessPoint({1, 2, 3});
  info->getRendererInfo()->setName("Raytracer");
  // The renderer's options are an open XML element rather than a record with setters, so an option
  // is added as a child element. Its key is asked from the same element that receives it.
  TandrelXML::XIXMLElement* options = info->getRendererInfo()->getOptions();
  options->AddElement(options->GetKey("Passes"))->AddData("3");
  info->getClippingBox()->setMinimum({-1, -2, -3});
  info->getClippingBox()->setMaximum({4, 5, 6});
  info->getClippingBox()->setActive(true);
  info->getCameraLight()->setUsed(true);
  info->getCameraLight()->setPower(0.5);
  info->getRadiosityLight()->setColor(color(10, 20, 30));
}

// The height is half the width, so 800 gives 400, 1024 gives 512 and 640 gives 320. Different
// widths keep the camera, image and animation options apart in the saved text.
void fillOptions(COrvRenderingOpt* rendering, COrvCompressionOpt* compression, int width) {
  rendering->setWidth(width);
  rendering->setHeight(width / 2);
  rendering->setURL("file:///out/view");
  rendering->setAntialias(1);
  rendering->setShadow(false);
  rendering->setRadiosity(true);
  compression->setFrameRate(15);
}

// Every kind of entity, with values other than their defaults.
void build(COrvMgr* doc) {
  doc->setApplication("Velmorine", "5.0");
  // The billboards, the working window and the heliodon, image and luminosity options are reached
  // through this extended interface, not through the document itself.
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  *doc->getPoints()->newOrvObject(-1) = {0, 0, 0};
  *doc->getPoints()->newOrvObject(-1) = {1, 0, 0};
  *doc->getPoints()->newOrvObject(-1) = {1, 1, 0};
  // The reader refuses a polygon whose material or points do not exist, so one property and three
  // points are made for the face.
  doc->getProperties()->newOrvObject(-1);
  COrvPolygon* face = doc->getPolygons()->newOrvObject(-1);
  // The vertices refer to the points by index, 0, 1 and 2, in the order they were added above.
  for (int i = 0; i < 3; ++i) face->getVertices()->newOrvObject(-1)->point = i;

  ex->getRenderingOpt()->setLuminosity(0.25);
  COrvHeliodon* sun = doc->getHeliodon();
  sun->setActive(true);
  sun->setName("Summer");
  sun->getTime()->setMonth(7);
  sun->getPlace()->setLatitude(48);
  sun->getPlace()->setDaylight(true);
  sun->setShadowBlur(3);
  sun->getLensFlare()->setUsed(true);
  sun->getLensFlare()->setType(2);
  sun->setColored(true);
  sun->setColor(4, color(250, 200, 100));
  sun->setRadiosity(true);
  sun->getSkyLight()->setUsed(true);
  sun->getSkyLight()->setFactor(0.75);
  // This one goes into the list of heliodons, while the sun above is the document's own.
  doc->getHeliodons()->newOrvObject(-1)->setName("Winter");
  ex->getHeliodonOpt()->setFrequencyType(2);
  ex->getHeliodonOpt()->setFrequencyUnit(3);
  ex->getHeliodonOpt()->setFrequencyValue(2);
  ex->getHeliodonOpt()->getEndTime()->setMonth(11);
  ex->getHeliodonOpt()->setAllRange(true);
  doc->getAmbient()->setUsed(true);
  doc->getAmbient()->setColor(color(128, 0, 255));
  doc->getAtmosphere()->setDistanceMinimum(10);
  doc->getBackground()->setOriginObsolete(12);
  doc->getBackground()->setImageType(4);

  IOrvBBMgrData* board = ex->getBBMgrData()->newOrvObject(-1);
  board->setProperty(0x1234ABCD);
  IOrvQuad* quad = board->getQuads()->newOrvObject(-1);
  // The quad is set from three corners only.
  const COrvVector corners[3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  quad->setTriangle(corners);
  quad->setValue(7);
  board->getTexture()->setURL("file:///tree.png");
  board->getTexture()->setCutOut2Used(true);
  IOrvBillboard::IOrvBBName* name = board->getBillboard()->getNames()->newOrvObject(-1);
  // The language is two letters packed into one number, the first in the high byte: 101 * 256 +
  // 110 = 25966 for "en".
  name->setLanguage('e' * 256 + 'n');
  name->setName("Tree");

  COrvLight* lamp = doc->getLights()->newOrvObject(-1);
  lamp->setName("Lamp");
  lamp->setType(1);
  lamp->setShadowType(2);
  lamp->setPosition({1, 2, 3});
  lamp->setUIValue(5);
  *lamp->getLightsGroups()->getOrvObject(0) = uuid(0xA0);
  lamp->getLensFlare()->setIntensity(0.3);
  lamp->setRadiosity(true);
  lamp->setUUID(uuid(0x10));
  IOrvLightsGroup* group = doc->getLightsGroups()->newOrvObject(-1);
  // The same identifier that the lamp and the view infos carry, which ties them to this group. The
  // lamp was given it before the group existed, since the reference is only an identifier.
  group->setID(uuid(0xA0));
  group->setName("Street");
  group->setUIValue(2);

  COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  camera->setName("Entrance");
  camera->setPosition({100, 200, 160});
  camera->setTarget({0, 0, 160});
  camera->setRoll(5);
  fillViewInfo(camera->getViewInfo(), 0x20);
  fillOptions(camera->getRenderingOpt()->getRenderingOpt(), camera->getRenderingOpt()->getCompressionOpt(), 800);
  camera->getInsertionObject()->setUsed(true);
  camera->getInsertionObject()->setAxesPosition(2, {0.25, 0.5});
  camera->getInsertionObject()->setReperePosition(3, {1, 2, 3});
  camera->getInsertionObject()->setYAxeInverted(true);
  fillOptions(ex->getImageRenderingOpt()->getRenderingOpt(), ex->getImageRenderingOpt()->getCompressionOpt(), 1024);

  IOrvParallelView* plan = doc->getParallelViews()->newOrvObject(-1);
  plan->setName("Plan");
  plan->setPVType(2);
  plan->setSize(500);
  plan->setTarget({0, 0, -1});
  fillViewInfo(plan->getViewInfo(), 0x30);
  plan->getRenderingOpt()->setParallelScale(50);
  plan->setSpecialShading(true);
  IOrvParallelView* working = ex->getWorkingWindow()->newOrvObject(-1);
  working->setName("Working");
  working->setPVType(0);

  // Nothing is added first: a new document already holds a panorama at index 0, and likewise the
  // animation used further down.
  IOrvPanorama* panorama = doc->getPanoramas()->getOrvObject(0);
  panorama->setName("Hall");
  // Two nodes that differ in name, place and view info: "Door" at x 0 with seed 0x40, then
  // "Stairs" at x 100 with seed 0x41.
  for (int i = 0; i < 2; ++i) {
    IOrvPanoNode* node = panorama->getPanoNodes()->newOrvObject(-1);
    node->setName(i ? "Stairs" : "Door");
    // The floating literal makes the product a double. Braces refuse a narrowing conversion, so a
    // plain int product would not compile here.
    node->setPosition({i * 100.0, 50, 160});
    node->setZoom(0.8);
    node->setNbLinks(1);
    fillViewInfo(node->getViewInfo(), static_cast<unsigned char>(0x40 + i));
  }
  COrvPanoLink* link = panorama->getPanoLinks()->newOrvObject(-1);
  // Indexes count from 0, so 1 is the second node, "Stairs", as is the current node set below.
  link->setIndex2(1);
  link->setDirection1({0, 1, 0});
  link->setHotspot2(3, {0.5, -0.5});
  panorama->setCurrentNode(1);
  panorama->getRenderingOpt()->setPanoramaResolution(3);

  IOrvAnimation* animation = doc->getAnimations()->getOrvObject(0);
  animation->setName("Walk");
  IOrvCameraPath* path = animation->getCameraPaths()->newOrvObject(-1);
  path->setName("Around");
  path->setViewFlags(true);
  path->setSpeedOn(true);
  path->setPathClosed(true);
  *path->getPoints()->newOrvObject(-1) = {0, 0, 160};
  *path->getPoints()->newOrvObject(-1) = {100, 0, 160};
  // The two keys differ on purpose: the first changes type and target, the second only the pitch.
  COrvCamKey* key = path->getCamKeys()->newOrvObject(-1);
  key->setKeyType(4);
  key->setTarget({5, 5, 5});
  path->getCamKeys()->newOrvObject(-1)->setPitch(10);
  fillViewInfo(path->getViewInfo(), 0x50);
  path->setCurrentTime(2.5);
  // Index 0 is the path just added.
  animation->setCurrentPath(0);
  fillOptions(animation->getRenderingOpt()->getRenderingOpt(), animation->getRenderingOpt()->getCompressionOpt(), 640);

  COrvViewObject* turn = doc->getViewObjects()->newOrvObject(-1);
  turn->setName("Turntable");
  turn->setRadius(250);
  turn->setVerticalShift(2);
  turn->setHorizontalStart(90);
  fillViewInfo(turn->getViewInfo(), 0x60);

  IOrvOrvObjectDefinition* definition = doc->getObjectDefinition();
  definition->setClassName("3DPlant");
  definition->getName()->setText('e' * 256 + 'n', "Oak");
  definition->setModelOrigin(3);
  definition->setLightGroupId(uuid(0xA0));
  definition->as3DPlant()->setPlantType(1);
  definition->as3DPlant()->getPlantSetups()->newOrvObject(-1)->setColor(5);
  // One instance is made for each class name, and the name doubles as the instance's own name.
  const char* classes[] = {"3DPlant", "Billboard", "OrvObject", "LightObject", "ModelObject"};
  for (int i = 0; i < 5; ++i) {
    IOrvObjectInstance* instance = doc->getObjectInstances()->newOrvObject(-1);
    instance->setName(classes[i]);
    instance->setClassName(classes[i]);
    // Steps of 0x10 give each instance sixteen bytes of its own, from 70 to 7F for the first up to
    // B0 to BF for the last.
    instance->setId(uuid(static_cast<unsigned char>(0x70 + 0x10 * i)));
    instance->setTranslation({i * 10.0, 20, 0});
    // Locked for 0, 2 and 4 and unlocked for 1 and 3, so both states are saved.
    instance->setScaleLocked(i % 2 == 0);
  }
  // Index 0 is the instance whose class is "3DPlant", the one this interface belongs to.
  doc->getObjectInstances()->getOrvObject(0)->as3DPlantRef()->setHeliodonAttached(true);
}

#if defined(ORV_HAVE_LIBXML2)
// A second parser, independent of the library's own reader. It is kept off the network and silent,
// so the result alone tells. The file name is only a label, and freeing a null document does
// nothing.
bool parsesWithLibxml2(const std::string& text) {
  xmlDocPtr parsed = xmlReadMemory(text.data(), static_cast<int>(text.size()), "document.orv", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = parsed != nullptr;
  xmlFreeDoc(parsed);
  return ok;
}
#endif

} // namespace

// The scene made through the interfaces: well-formed XML that the library
// reads and saves again to the same bytes, in both axis orders.
TEST(EveryElement, SceneSavedReadAndSavedAgainByteForByte) {
  // The cast gives both entries the type int, without which the braced list could not be deduced.
  // Revision 7 exchanges two vector axes in the file, as the clipping box case of the environment
  // tests shows.
  for (int revision : {7, static_cast<int>(ORV_VERSION_CURRENT)}) {
    RecordingFeedback feedback;
    COrvMgr* doc = orv_new_mgr(revision, &feedback, nullptr);
    build(doc);
    const std::string text = save(doc);
#if defined(ORV_HAVE_LIBXML2)
    EXPECT_TRUE(parsesWithLibxml2(text)) << revision;
#endif
    EXPECT_TRUE(feedback.messages.empty()) << revision << ::testing::PrintToString(feedback.texts());
    // Only the text is carried over: the first document is gone before the second one reads.
    doc->release();

    COrvMgr* again = orv_new_mgr(revision, &feedback, nullptr);
    MemoryStream stream(text);
    ASSERT_EQ(again->read(&stream), 0) << revision << ::testing::PrintToString(feedback.texts());
    // There is no stored text to compare with here. The check is that reading and saving lose
    // nothing, which the other than default values make meaningful.
    EXPECT_EQ(save(again), text) << revision;
    EXPECT_TRUE(feedback.messages.empty()) << revision << ::testing::PrintToString(feedback.texts());
    again->release();
  }
}

TEST(EveryElement, FixtureReadAndSavedAgainByteForByte) {
  const std::string input = fixture();
  // Without this, an unreadable fixture would go on as an empty document text and fail less
  // clearly.
  ASSERT_FALSE(input.empty());
#if defined(ORV_HAVE_LIBXML2)
  EXPECT_TRUE(parsesWithLibxml2(input));
#endif
  // The file must come back unchanged whatever revision the client asks for: an axis exchange made
  // on reading has to be undone on writing.
  for (int revision : {7, 8, static_cast<int>(ORV_VERSION_CURRENT)}) {
    RecordingFeedback feedback;
    COrvMgr* doc = orv_new_mgr(revision, &feedback, nullptr);
    MemoryStream stream(input);
    ASSERT_EQ(doc->read(&stream), 0) << revision << ::testing::PrintToString(feedback.texts());
    EXPECT_EQ(save(doc), input) << revision;
    EXPECT_TRUE(feedback.messages.empty()) << revision << ::testing::PrintToString(feedback.texts());
    doc->release();
  }
}
