// Whole legacy scenes read through the document: the hand-written house in
// its 4.0 and 3.5 forms, entity by entity.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CViewObjectOpt.h"
#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;
using OrvTest::legacyFixture;

namespace {

// EXPECT_DOUBLE_EQ allows four units in the last place, so values parsed from text need not match
// bit for bit. The checks are non-fatal, so each of the three coordinates is reported. A failure
// points into this helper, so `what` is what tells the reader which vector was wrong.
void expectVector(const COrvVector& v, double x, double y, double z, const char* what) {
  EXPECT_DOUBLE_EQ(v.x, x) << what;
  EXPECT_DOUBLE_EQ(v.y, y) << what;
  EXPECT_DOUBLE_EQ(v.z, z) << what;
}

// Besides the three channels this requires the padding member to be 0, so a colour left partly
// unset by a reader fails even when its visible channels are right.
void expectColor(const COrvColor& c, int r, int g, int b, const char* what) {
  EXPECT_EQ(c.red, r) << what;
  EXPECT_EQ(c.green, g) << what;
  EXPECT_EQ(c.blue, b) << what;
  EXPECT_EQ(c.pad, 0) << what;
}

// Both house tests compare the complete list of feedback texts with a vector holding just this
// string. One more message, a second copy of this one or a changed wording therefore fails them.
const char* kPlexora = "Warning, presuming Plexora wrong view flag spacing (300.0)";

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with its own
// document. A test first calls one of the read methods, then the shared checks, then the checks
// for what its file version alone provides; the expect methods look only at what the read left in
// `scene.document`.
class HouseScene : public ::testing::Test {
protected:
  // On failure the collected feedback texts are printed, which is the quickest way to see why the
  // reader stopped. ASSERT_EQ leaves only the function it stands in, so it ends this helper and
  // not the test that called it.
  void read40() {
    // The key is the name under which the document may open the second stream, here in capitals,
    // while the fixture on disk is lower case. The two spellings are independent: the key belongs
    // to the scene, the argument of legacyFixture to the test data.
    ASSERT_EQ(scene.read(legacyFixture("house40.opt"), {{"HOUSE40.DB", legacyFixture("house40.db")}}), 0)
        << ::testing::PrintToString(scene.feedback.texts());
    // Comparing the whole list fixes the spelling and also the number of openings: a second
    // attempt, or a try under another spelling that the stream records, would fail here.
    EXPECT_EQ(scene.stream->openedSecondaries, std::vector<std::string>{"HOUSE40.DB"});
  }
  // The counterpart of read40 for the 3.5 form. It leaves the same kind of state behind, so
  // expectSharedScene can follow either of them; the secondary is asked for in lower case this
  // time.
  void read35() {
    ASSERT_EQ(scene.read(legacyFixture("house35.opt"), {{"house35.db", legacyFixture("house35.db")}}), 0)
        << ::testing::PrintToString(scene.feedback.texts());
    EXPECT_EQ(scene.stream->openedSecondaries, std::vector<std::string>{"house35.db"});
  }

  // What the two forms of the house share.
  void expectSharedScene() {
    COrvMgr* d = scene.document;
    expectColor(*d->getAmbient()->getColor(), 10, 20, 30, "ambient");
    COrvAtmosphere* atmosphere = d->getAtmosphere();
    EXPECT_TRUE(atmosphere->getUsed());
    expectColor(*atmosphere->getColor(), 200, 210, 220, "atmosphere");
    EXPECT_DOUBLE_EQ(atmosphere->getHighDensity(), 0.5);
    EXPECT_DOUBLE_EQ(atmosphere->getMediumDensity(), 0.4);
    EXPECT_DOUBLE_EQ(atmosphere->getLowDensity(), 0.3);
    EXPECT_DOUBLE_EQ(atmosphere->getScale(), 3.0);
    EXPECT_DOUBLE_EQ(atmosphere->getDistanceMinimum(), 10);
    EXPECT_DOUBLE_EQ(atmosphere->getDistanceMaximum(), 5000);
    EXPECT_DOUBLE_EQ(atmosphere->getNoise(), 0.25);

    COrvBackground* background = d->getBackground();
    EXPECT_EQ(background->getType(), 2);  // a gradient whose line power is above 9
    expectColor(*background->getColor(), 0, 50, 200, "background top");
    expectColor(*background->getSecondColor(), 255, 255, 255, "background bottom");
    expectVector(*background->getUpDirection(), 0, 0, 1, "background up");
    EXPECT_DOUBLE_EQ(background->getLinePower(), 20);

    // The switches are on only where a token says so.
    COrvMgrEx* ex = scene.ex();
    COrvRenderingOpt* main = ex->getRenderingOpt();
    EXPECT_TRUE(main->getRaytracing());
    EXPECT_TRUE(main->getShadow());
    EXPECT_FALSE(main->getTransparency());
    EXPECT_EQ(main->getNbReflection(), 3);
    EXPECT_EQ(main->getNbRefraction(), 4);

    // The image settings are held apart from the main ones: shadow is on in `main` and off here,
    // and the reflection count is 3 there and -1 here. A reader that wrote both groups into one
    // object would fail on these pairs.
    COrvRenderingOpt* image = ex->getImageRenderingOpt()->getRenderingOpt();
    EXPECT_EQ(image->getWidth(), 800);
    EXPECT_EQ(image->getHeight(), 600);
    EXPECT_EQ(image->getAntialias(), 2);
    EXPECT_TRUE(image->getRaytracing());
    EXPECT_FALSE(image->getShadow());
    EXPECT_EQ(image->getNbReflection(), -1);  // stored as read
    EXPECT_STREQ(image->getURL(), "file:///C|/Out/house.pic");
    EXPECT_EQ(image->getOutputType(), 3);
    // Image, panorama and animation each have their own packing object, and the expected depths
    // 24, 16 and 32 differ so that a mix-up between them shows.
    COrvCompressionOpt* imagePacking = ex->getImageRenderingOpt()->getCompressionOpt();
    EXPECT_EQ(imagePacking->getCodec(), 1);
    EXPECT_EQ(imagePacking->getSpacialQuality(), 512);
    EXPECT_EQ(imagePacking->getDepth(), 24);

    COrvPanoramaRenderingOpt* panorama = ex->getVRRenderingOpt();
    EXPECT_EQ(panorama->getRenderingOpt()->getWidth(), 1024);
    EXPECT_EQ(panorama->getRenderingOpt()->getHeight(), 512);
    EXPECT_EQ(panorama->getRenderingOpt()->getOutputType(), 7);  // the file's 6
    EXPECT_EQ(panorama->getPanoramaResolution(), 2);
    EXPECT_FALSE(panorama->getRenderingOpt()->getRaytracing());
    EXPECT_EQ(panorama->getCompressionOpt()->getCodec(), 2);
    EXPECT_EQ(panorama->getCompressionOpt()->getSpacialQuality(), 300);
    EXPECT_EQ(panorama->getCompressionOpt()->getDepth(), 16);

    IOrvViewOpt* animation = ex->getAnimRenderingOpt();
    EXPECT_EQ(animation->getRenderingOpt()->getWidth(), 320);
    EXPECT_EQ(animation->getRenderingOpt()->getHeight(), 240);
    EXPECT_EQ(animation->getRenderingOpt()->getRenderFirst(), 5);
    EXPECT_EQ(animation->getRenderingOpt()->getRenderLast(), 50);
    EXPECT_EQ(animation->getRenderingOpt()->getOutputType(), 8);
    EXPECT_STREQ(animation->getRenderingOpt()->getURL(), "file:///walk.mov");
    COrvCompressionOpt* moviePacking = animation->getCompressionOpt();
    EXPECT_EQ(moviePacking->getCodec(), 2);
    EXPECT_EQ(moviePacking->getSpacialQuality(), 256);
    EXPECT_EQ(moviePacking->getDepth(), 32);
    EXPECT_EQ(moviePacking->getTemporalQuality(), 128);
    EXPECT_DOUBLE_EQ(moviePacking->getFrameRate(), 0.5);  // below 1, stored as read
    EXPECT_EQ(moviePacking->getKeyFrameRate(), 12);

    IOrvViewOpt* viewObjects = ex->getViewObjectOpt();
    // Transparency is on here although it is off in the main options, so this flag has to come
    // from the view object settings themselves.
    EXPECT_TRUE(viewObjects->getRenderingOpt()->getTransparency());
    // The output type is read through the concrete class, which is why CViewObjectOpt.h is
    // included. static_cast makes no check at run time, so this line depends on getViewObjectOpt
    // returning a CViewObjectOpt.
    EXPECT_EQ(static_cast<CViewObjectOpt*>(viewObjects)->viewObjectOutputType(), 13);

    // Each group sits in its own method because a failed ASSERT ends only that method. A wrong
    // camera count, for instance, stops the camera checks while materials, geometry and lights are
    // still examined.
    expectCameras();
    expectPathsPanoramasAndViewObjects();
    expectMaterials();
    expectGeometry();
    expectLights();
    ASSERT_EQ(d->getObjectInstances()->getNbObjects(), 1);
    EXPECT_STREQ(d->getObjectInstances()->getOrvObject(0)->getClassName(), "ModelObject");
  }

  void expectCameras() {
    TOrvObjectMgr<COrvCamera>* cameras = scene.document->getCameras();
    // The count is asserted before any index is used, so the getOrvObject calls below stay within
    // the list. The same pattern guards the other lists of this fixture.
    ASSERT_EQ(cameras->getNbObjects(), 3);
    COrvCamera* entrance = cameras->getOrvObject(0);
    EXPECT_STREQ(entrance->getName(), "Entrance");
    // The file holds (0, -500, 160); exchanging y and z gives the (0, 160, -500) expected here.
    // The axis test at the end checks this same camera in both orders.
    expectVector(*entrance->getPosition(), 0, 160, -500, "entrance position");
    expectVector(*entrance->getTarget(), 0, 160, 0, "entrance target");
    // 130 is 128 + 2, so bits 7 and 1 are set. The whole value is kept in the view flags even
    // though bit 7 also appears as the depth of field switch below.
    EXPECT_EQ(entrance->getViewFlags(), 130);
    EXPECT_DOUBLE_EQ(entrance->getRoll(), 0.1);
    EXPECT_DOUBLE_EQ(entrance->getFocal(), 35);
    IOrvDepthOfField* depth = entrance->getViewInfo()->getDepthOfField();
    EXPECT_TRUE(depth->getUsed());  // bit 7 of 130
    EXPECT_EQ(depth->getType(), 1);
    EXPECT_DOUBLE_EQ(depth->getClearnessDistInv(), 0.002);
    EXPECT_DOUBLE_EQ(depth->getClearnessSizeInv(), 0.01);
    expectVector(*depth->getClearnessPoint(), 0, 160, -100, "clearness point");

    COrvCamera* cafe = cameras->getOrvObject(1);
    // The bytes C3 A9 are the UTF-8 form of é: names leave the document as UTF-8 whatever encoding
    // the file used.
    EXPECT_STREQ(cafe->getName(), "Caf\xC3\xA9");
    expectVector(*cafe->getPosition(), 10, 30, 20, "cafe position");
    EXPECT_EQ(cafe->getViewFlags(), 3);
    EXPECT_DOUBLE_EQ(cafe->getRoll(), 0.5);
    EXPECT_DOUBLE_EQ(cafe->getFocal(), 50);
    EXPECT_DOUBLE_EQ(cafe->getViewInfo()->getDepthOfField()->getClearnessSizeInv(), 0.25);
    // The flags are 3, that is 2 + 1, so bit 7 is clear and depth of field is off. Its clearness
    // size of 0.25 is stored all the same: the switch does not decide whether the values are read.
    EXPECT_FALSE(cafe->getViewInfo()->getDepthOfField()->getUsed());

    COrvCamera* garden = cameras->getOrvObject(2);
    EXPECT_STREQ(garden->getName(), "Garden");
    expectVector(*garden->getPosition(), 100, 300, 200, "garden position");
    expectVector(*garden->getTarget(), 0, 0, 0, "garden target");
    EXPECT_EQ(garden->getViewFlags(), 2);
    EXPECT_DOUBLE_EQ(garden->getRoll(), 0.2);
    EXPECT_DOUBLE_EQ(garden->getFocal(), 28);
  }

  void expectPathsPanoramasAndViewObjects() {
    COrvMgr* d = scene.document;
    TOrvObjectMgr<IOrvCameraPath>* paths = d->getCameraPaths();
    ASSERT_EQ(paths->getNbObjects(), 1);
    IOrvCameraPath* walk = paths->getOrvObject(0);
    EXPECT_STREQ(walk->getName(), "Walk");
    EXPECT_TRUE(walk->getViewFlags());
    EXPECT_TRUE(walk->getActive());
    EXPECT_DOUBLE_EQ(walk->getDuration(), 10.0);
    EXPECT_EQ(walk->getNbXImage(), 25);
    EXPECT_TRUE(walk->getSpeedOn());
    EXPECT_DOUBLE_EQ(walk->getSpeed(), 2.5);
    EXPECT_FALSE(walk->getPathClosed());
    ASSERT_EQ(walk->getPoints()->getNbObjects(), 4);
    // Four points at x = 0, 100, 200 and 300. The loop bound repeats the count asserted just
    // above, so a change to the fixture's path has to be made in both places.
    for (int i = 0; i < 4; ++i) expectVector(*walk->getPoints()->getOrvObject(i), 100.0 * i, 0, 0, "path point");
    ASSERT_EQ(walk->getCamKeys()->getNbObjects(), 1);
    COrvCamKey* key = walk->getCamKeys()->getOrvObject(0);
    EXPECT_DOUBLE_EQ(key->getPitch(), 10);
    EXPECT_DOUBLE_EQ(key->getFocal(), 40);
    EXPECT_EQ(key->getKeyType(), 2);
    EXPECT_EQ(key->getFadingDuration(), 3);
    EXPECT_EQ(key->getFadingNbImages(), 4);
    EXPECT_DOUBLE_EQ(key->getHorizontalAngle(), 15);
    EXPECT_DOUBLE_EQ(key->getVerticalAngle(), -5);
    EXPECT_DOUBLE_EQ(key->getAnticipation(), 0.5);
    EXPECT_EQ(key->getBezierSection(), 1);
    EXPECT_DOUBLE_EQ(key->getBezierT(), 0.25);
    EXPECT_EQ(key->getBezierTransition(), 2);
    EXPECT_DOUBLE_EQ(key->getBezierTransitionT(), 0.75);
    // Key targets go through the axis exchange like camera positions: undoing it turns (50, 70,
    // 60) into (50, 60, 70). Three different numbers are used so that a skipped exchange cannot go
    // unnoticed.
    expectVector(*key->getTarget(), 50, 70, 60, "key target");

    TOrvObjectMgr<IOrvPanoNode>* nodes = d->getPanoNodes();
    ASSERT_EQ(nodes->getNbObjects(), 2);
    EXPECT_STREQ(nodes->getOrvObject(1)->getName(), "Stairs");
    IOrvPanoNode* hall = nodes->getOrvObject(0);
    EXPECT_STREQ(hall->getName(), "Hall");
    // One buffer serves the node and link getters below. Each result is compared before the next
    // call is made, because that call may overwrite it; do not keep two returned pointers and
    // compare them later.
    COrvVector v{};
    expectVector(*hall->getPosition(&v), 0, 160, 0, "node position");
    expectVector(*hall->getDirection(&v), 1, 0, 0, "node direction");
    // 35 is 32 + 2 + 1. The flags are expected as one unchanged number, not as separate switches.
    EXPECT_EQ(hall->getViewFlags(), 35);
    EXPECT_DOUBLE_EQ(hall->getFocal(), 90);
    EXPECT_DOUBLE_EQ(hall->getZoom(), 0.5);
    EXPECT_DOUBLE_EQ(hall->getVerticalPan(), 0.1);
    // This count agrees with the document's separate link list, whose single entry names node 0,
    // this one, as its first end.
    EXPECT_EQ(hall->getNbLinks(), 1);

    TOrvObjectMgr<COrvPanoLink>* links = d->getPanoLinks();
    ASSERT_EQ(links->getNbObjects(), 1);
    COrvPanoLink* link = links->getOrvObject(0);
    // The indices are zero-based positions in the node list, so the link runs from "Hall" to
    // "Stairs". Its first direction, zoom and vertical pan equal those of "Hall", while the second
    // set has other values, so swapped ends would be caught.
    EXPECT_EQ(link->getIndex1(), 0);
    EXPECT_EQ(link->getIndex2(), 1);
    expectVector(*link->getDirection1(&v), 1, 0, 0, "link direction 1");
    expectVector(*link->getDirection2(&v), 0, 0, 1, "link direction 2");
    EXPECT_DOUBLE_EQ(link->getZoom1(), 0.5);
    EXPECT_DOUBLE_EQ(link->getZoom2(), 0.6);
    EXPECT_DOUBLE_EQ(link->getVerticalPan1(), 0.1);
    EXPECT_DOUBLE_EQ(link->getVerticalPan2(), -0.1);
    COrvVector2D spot{};
    // Index 0 and index 4 are probed, x at the first and y at the last, so each end's hotspot
    // holds at least five points. Reading both ends of the sequence also shows a reader that
    // slipped by a number on the way.
    EXPECT_DOUBLE_EQ(link->getHotspot1(&spot, 0)->x, 0.1);
    EXPECT_DOUBLE_EQ(link->getHotspot1(&spot, 4)->y, 1.0);
    EXPECT_DOUBLE_EQ(link->getHotspot2(&spot, 0)->x, 0.11);
    EXPECT_DOUBLE_EQ(link->getHotspot2(&spot, 4)->y, 0.2);

    TOrvObjectMgr<COrvViewObject>* views = d->getViewObjects();
    ASSERT_EQ(views->getNbObjects(), 1);
    COrvViewObject* model = views->getOrvObject(0);
    EXPECT_STREQ(model->getName(), "Model");
    EXPECT_EQ(model->getViewFlags(), 3);
    expectVector(*model->getCenter(), 0, 100, 0, "view object center");
    EXPECT_DOUBLE_EQ(model->getRadius(), 500);
    EXPECT_DOUBLE_EQ(model->getFocal(), 45);
    EXPECT_EQ(model->getHorizontalAngle(), 360);
    EXPECT_EQ(model->getVerticalAngle(), 180);
    EXPECT_EQ(model->getHorizontalStep(), 10);
    EXPECT_EQ(model->getVerticalStep(), 10);
    EXPECT_EQ(model->getHorizontalShift(), 0);
    EXPECT_EQ(model->getVerticalShift(), 0);
    // 270 here and -90 for the origin angle lie a full turn apart and so name the same direction.
    // Each is expected in its own form; bringing both into one range would break one of the two
    // checks.
    EXPECT_DOUBLE_EQ(model->getHorizontalStart(), 270);
    EXPECT_DOUBLE_EQ(model->getVerticalStart(), 0);
    EXPECT_EQ(model->getOriginAngle(), -90);
  }

  void expectMaterials() {
    TOrvObjectMgr<COrvProperty>* materials = scene.document->getProperties();
    // The order of the list matters beyond this method: the axis test reaches the mapped material
    // at index 1 and the chess material at index 2 by position.
    ASSERT_EQ(materials->getNbObjects(), 5);

    COrvProperty* brick = materials->getOrvObject(0);
    EXPECT_STREQ(brick->getName(), "Brick");
    EXPECT_FALSE(brick->getVisible());
    EXPECT_FALSE(brick->getCastShadow());
    EXPECT_FALSE(brick->getBillboard());
    EXPECT_DOUBLE_EQ(brick->getSmooth(), 1.0);  // 0.5 from another program means 1
    EXPECT_DOUBLE_EQ(brick->getScale(), 1.0);
    // The expected URL has a bar after the drive letter instead of a colon, forward slashes, and
    // %20 for the space in the folder name.
    EXPECT_STREQ(brick->getTCE()->getURL(), "file:///C|/a%20b/x.shd");
    // The shader itself is child 0 of the root's node, not the root's node. The pointer from
    // asLeafNode is asserted non-null before use, so a node of another kind ends the material
    // checks instead of being dereferenced.
    ILeafNode* leaf = brick->getTCE()->getRootNode()->getTCENode()->getChild(0)->asLeafNode();
    ASSERT_NE(leaf, nullptr);
    expectColor(*leaf->getDiffuse(), 200, 100, 50, "brick diffuse");
    expectColor(*leaf->getSpecular(), 255, 255, 255, "brick specular");
    expectColor(*leaf->getReflection(), 0, 0, 0, "brick reflection");
    EXPECT_DOUBLE_EQ(leaf->getGlossy(), 6.0);
    EXPECT_DOUBLE_EQ(leaf->getRefraction(), 1.0);
    expectColor(*leaf->getNeonColor(), 10, 20, 30, "brick neon");
    EXPECT_DOUBLE_EQ(leaf->getNeonValue(), 0.5);

    COrvProperty* tile = materials->getOrvObject(1);
    // E2 98 83 is U+2603, a character that the Western Windows code page 1252 does not have. It
    // shows that a name can hold more than that code page allows, whereas "Plâtre" below covers
    // the ANSI route.
    EXPECT_STREQ(tile->getName(), "Tuile \xE2\x98\x83");
    EXPECT_TRUE(tile->getBillboard());
    EXPECT_TRUE(tile->getVisible());
    // 0.8 is kept as it is, unlike the 0.5 of "Brick", which is taken as 1. The two materials
    // together pin down that the replacement is not applied to every smoothing value.
    EXPECT_DOUBLE_EQ(tile->getSmooth(), 0.8);
    EXPECT_DOUBLE_EQ(tile->getScale(), 2.0);
    EXPECT_STREQ(tile->getTCE()->getURL(), "file:///C|/s.shd");
    ITCENode* top = tile->getTCE()->getRootNode()->getTCENode()->getChild(0);
    IMappingNode* map = top->asMappingNode();
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->getURL(eMapDiffuse), "file:///C|/Tex/wood.jpg");
    EXPECT_FALSE(map->getShader());
    // Undoing the y and z exchange gives normal (0, 0, 1), x axis (-1, 0, 0) and y axis (0, -1,
    // 0), where x cross y equals the normal. The exchange flips handedness, so with the values
    // expected here x cross y is (0, -1, 0), the opposite of the normal.
    expectVector(*map->getNormal(), 0, 1, 0, "map normal");
    expectVector(*map->getXAxis(), -1, 0, 0, "map x axis");
    expectVector(*map->getYAxis(), 0, 0, -1, "map y axis");
    EXPECT_DOUBLE_EQ(map->getAngle(), 45);
    EXPECT_DOUBLE_EQ(map->getWidth(), 200);
    EXPECT_DOUBLE_EQ(map->getHeight(), 100);
    EXPECT_DOUBLE_EQ(map->getXCenter(), 0.5);
    EXPECT_DOUBLE_EQ(map->getYCenter(), 0.5);
    // The two directions are given different repeat settings, so a reader that applied one flag to
    // both, or swapped them, would fail.
    EXPECT_TRUE(map->getXRepeat());
    EXPECT_DOUBLE_EQ(map->getXDelta(), 0.25);
    EXPECT_FALSE(map->getYRepeat());
    expectColor(*map->getCutOut1(), 1, 2, 3, "cut-out 1");
    EXPECT_TRUE(map->getCutOut1Used());
    expectColor(*map->getCutOut2(), 4, 5, 6, "cut-out 2");
    // The second cut-out is off, yet its colour 4, 5, 6 must still be stored: the used flag and
    // the colour are independent.
    EXPECT_FALSE(map->getCutOut2Used());
    EXPECT_FALSE(map->getCutSet());
    EXPECT_TRUE(map->getXInvert());
    EXPECT_TRUE(map->getYInvert());
    EXPECT_EQ(map->getProjection(), 1);
    EXPECT_TRUE(map->getPlanar());
    EXPECT_TRUE(map->getVisible());
    expectColor(*map->getMixColor(), 127, 127, 127, "mix");
    EXPECT_DOUBLE_EQ(map->getMixValue(), 0.5);
    EXPECT_TRUE(map->getMix());
    expectColor(*map->getSpecular(), 10, 10, 10, "map specular");
    expectColor(*map->getReflection(), 20, 20, 20, "map reflection");
    expectColor(*map->getTransparent(), 30, 30, 30, "map transparent");
    EXPECT_DOUBLE_EQ(map->getGlossy(), 6.0);
    // A mapping node can carry a shader of its own beneath it; here that is a plain leaf, reached
    // as child 0 of the map and not as a sibling next to it.
    ASSERT_EQ(top->getNbChildren(), 1);
    expectColor(*top->getChild(0)->asLeafNode()->getDiffuse(), 90, 90, 90, "map child");

    COrvProperty* glass = materials->getOrvObject(2);
    EXPECT_STREQ(glass->getName(), "Glass");
    ITCENode* chessNode = glass->getTCE()->getRootNode()->getTCENode()->getChild(0);
    IChessNode* chess = chessNode->asChessNode();
    ASSERT_NE(chess, nullptr);
    // The frame reads as the plain unit axes although y and z are exchanged elsewhere. The axis
    // test covers why both client revisions see the same frame.
    expectVector(*chess->getXAxis(), 1, 0, 0, "chess x");
    expectVector(*chess->getYAxis(), 0, 1, 0, "chess y");
    expectVector(*chess->getZAxis(), 0, 0, 1, "chess z");
    expectVector(*chess->getSize(), 10, 10, 10, "chess size");
    EXPECT_TRUE(chess->getSmooth());
    EXPECT_TRUE(chess->getChecker());
    EXPECT_EQ(chess->getGeometry(), 2);
    ASSERT_EQ(chessNode->getNbChildren(), 2);
    expectColor(*chessNode->getChild(0)->asLeafNode()->getDiffuse(), 255, 0, 0, "chess child 0");
    expectColor(*chessNode->getChild(1)->asLeafNode()->getDiffuse(), 0, 0, 255, "chess child 1 (no letter)");
    EXPECT_DOUBLE_EQ(chessNode->getChild(1)->asLeafNode()->getRefraction(), 1.5);

    COrvProperty* marble = materials->getOrvObject(3);
    // The number in the default name is not the position in the list: this material is at index 3
    // and is still called #0.
    EXPECT_STREQ(marble->getName(), "Material #0");  // a NoShader record has no name line
    // EXPECT_STREQ tells a null pointer from an empty string, so a material without a shader file
    // must give "" here and not null.
    EXPECT_STREQ(marble->getTCE()->getURL(), "");
    EXPECT_DOUBLE_EQ(marble->getSmooth(), 1.0);  // -1 means 1
    EXPECT_DOUBLE_EQ(marble->getScale(), 1.5);
    ITCENode* turbulenceNode = marble->getTCE()->getRootNode()->getTCENode()->getChild(0);
    ITurbulenceNode* turbulence = turbulenceNode->asTurbulenceNode();
    ASSERT_NE(turbulence, nullptr);
    // Undoing the exchange turns the three vectors into (1, 2, 3), (4, 5, 6) and (7, 8, 9). All
    // nine numbers differ, so a wrong component or a wrong vector is visible at once.
    expectVector(*turbulence->getOrigin(), 1, 3, 2, "turbulence origin");
    expectVector(*turbulence->getAmplitude(), 4, 6, 5, "turbulence amplitude");
    expectVector(*turbulence->getDirection(), 7, 9, 8, "turbulence direction");
    EXPECT_DOUBLE_EQ(turbulence->getSize(), 2.5);
    ASSERT_EQ(turbulence->getTable()->getSize(), 3);
    // 0.3 held in single precision is not the double 0.3, so the value is narrowed and compared as
    // float; a double comparison would fail on a table stored with float precision.
    EXPECT_FLOAT_EQ(static_cast<float>(turbulence->getTable()->getValue(2)), 0.3f);
    ASSERT_EQ(turbulenceNode->getNbChildren(), 1);
    EXPECT_EQ(turbulenceNode->getChild(0)->getType(), eCustomNode);

    COrvProperty* plaster = materials->getOrvObject(4);
    EXPECT_STREQ(plaster->getName(), "Pl\xC3\xA2tre");  // from the ANSI code page
    EXPECT_STREQ(plaster->getTCE()->getURL(), "file:///plain.shd");
    ILeafNode* plain = plaster->getTCE()->getRootNode()->getTCENode()->getChild(0)->asLeafNode();
    ASSERT_NE(plain, nullptr);
    // Half of full intensity is 127.5, and 127 is that value with its fraction dropped; rounding
    // it up would give 128.
    expectColor(*plain->getDiffuse(), 127, 127, 127, "fractions of full intensity");
    EXPECT_DOUBLE_EQ(plain->getGlossy(), 8);
  }

  void expectGeometry() {
    TOrvObjectMgr<COrvVector>* points = scene.document->getPoints();
    ASSERT_EQ(points->getNbObjects(), 4);
    // The file's (100, 200, 0) after the exchange. Point 3 has a fractional height, which shows
    // that coordinates are not cut to whole numbers.
    expectVector(*points->getOrvObject(2), 100, 0, 200, "point 2");
    expectVector(*points->getOrvObject(3), 0, 50.5, 200, "point 3");
    TOrvObjectMgr<COrvPolygon>* polygons = scene.document->getPolygons();
    ASSERT_EQ(polygons->getNbObjects(), 3);
    COrvPolygon* smoothed = polygons->getOrvObject(1);
    EXPECT_TRUE(smoothed->getSmoothed());
    EXPECT_EQ(smoothed->getPropertyIndex(), 1);
    ASSERT_EQ(smoothed->getVertices()->getNbObjects(), 4);
    // The flags are compared as whole values and not by mask: vertex 0 carries ORV_VERTEX_I and
    // nothing else, vertex 1 only ORV_VERTEX_MAPPED. The texture coordinate is therefore checked
    // on vertex 1, the mapped one.
    EXPECT_EQ(smoothed->getVertices()->getOrvObject(0)->flags, ORV_VERTEX_I);
    EXPECT_EQ(smoothed->getVertices()->getOrvObject(1)->flags, ORV_VERTEX_MAPPED);
    EXPECT_FLOAT_EQ(smoothed->getVertices()->getOrvObject(1)->u, 0.5f);
    COrvPolygon* holed = polygons->getOrvObject(2);
    EXPECT_EQ(holed->getPropertyIndex(), 2);
    // A hole is an object with a vertex list of its own, so its three corners are counted there
    // and not among the polygon's own vertices.
    ASSERT_EQ(holed->getHoles()->getNbObjects(), 1);
    EXPECT_EQ(holed->getHoles()->getOrvObject(0)->getVertices()->getNbObjects(), 3);
  }

  void expectLights() {
    TOrvObjectMgr<COrvLight>* lights = scene.document->getLights();
    ASSERT_EQ(lights->getNbObjects(), 3);  // the sun light became heliodon 0
    COrvLight* lampe = lights->getOrvObject(0);
    EXPECT_STREQ(lampe->getName(), "Lampe");
    EXPECT_EQ(lampe->getType(), 0);
    expectVector(*lampe->getPosition(), 10, 30, 20, "lampe position");
    expectColor(*lampe->getColor(), 255, 128, 0, "lampe colour");
    EXPECT_DOUBLE_EQ(lampe->getPower(), 3);
    EXPECT_EQ(lampe->getShadowType(), 0);
    // An inactive light still takes its place in the list, which keeps the positions of the lights
    // after it. Tests for single versions rely on that when they fetch light 1.
    EXPECT_FALSE(lampe->getActive());

    COrvLight* lamp = lights->getOrvObject(1);
    EXPECT_STREQ(lamp->getName(), "Lamp");
    EXPECT_EQ(lamp->getType(), 1);
    expectVector(*lamp->getPosition(), 0, 300, 0, "lamp position");
    EXPECT_DOUBLE_EQ(lamp->getConeAngle(), 30);
    EXPECT_DOUBLE_EQ(lamp->getSharpness(), 0.5);
    EXPECT_DOUBLE_EQ(lamp->getPower(), 40);
    EXPECT_DOUBLE_EQ(lamp->getDistanceNear(), 1);
    EXPECT_DOUBLE_EQ(lamp->getDistanceFar(), 900);
    EXPECT_EQ(lamp->getShadowType(), 1);
    EXPECT_DOUBLE_EQ(lamp->getShadowPower(), 0.6);
    EXPECT_TRUE(lamp->getActive());

    // With this one the three lights cover light types 0, 1 and 2 and, in the same order, shadow
    // types 0, 1 and 2.
    COrvLight* sky = lights->getOrvObject(2);
    EXPECT_STREQ(sky->getName(), "Sky");
    EXPECT_EQ(sky->getType(), 2);
    EXPECT_DOUBLE_EQ(sky->getConeAngle(), 20);
    EXPECT_EQ(sky->getShadowType(), 2);
    EXPECT_DOUBLE_EQ(sky->getPower(), 2);

    // Global illumination is left out here on purpose of scope: the 4.0 test expects it on and the
    // 3.5 test expects it off, so it cannot be a shared check.
    COrvHeliodon* heliodon = scene.document->getHeliodon();
    EXPECT_TRUE(heliodon->getActive());
    EXPECT_TRUE(heliodon->getShadow());
    EXPECT_DOUBLE_EQ(heliodon->getShadowPower(), 0.7);
    EXPECT_DOUBLE_EQ(heliodon->getSunshine(), 0.7);
    EXPECT_DOUBLE_EQ(heliodon->getNorthAngle(), 45);
    EXPECT_EQ(heliodon->getTime()->getMonth(), 6);
    EXPECT_EQ(heliodon->getTime()->getDay(), 21);
    EXPECT_EQ(heliodon->getTime()->getHour(), 14);
    EXPECT_EQ(heliodon->getTime()->getMinute(), 30);
    EXPECT_EQ(heliodon->getPlace()->getLongitude(), 2);
    EXPECT_EQ(heliodon->getPlace()->getLatitude(), 48);
    EXPECT_EQ(heliodon->getPlace()->getTimeZone(), 1);
    EXPECT_TRUE(heliodon->getPlace()->getDaylight());
  }

  // Built with the default revision for each test. LegacyRead owns the stream and releases the
  // document in its destructor, so pointers fetched from the document must not outlive the
  // fixture.
  LegacyRead scene;
};

TEST_F(HouseScene, Version40IsReadEntityByEntity) {
  read40();
  int major = 0, minor = 0;
  scene.document->getFileVersion(&major, &minor);
  EXPECT_EQ(major, 4);
  EXPECT_EQ(minor, 0);
  // This has to stay an exact comparison: it also proves that the rest of the 4.0 scene is read
  // without any other message.
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{kPlexora});
  expectSharedScene();

  // Light 1 is the "Lamp" that expectLights has already checked by name. What follows are the
  // settings that the 4.0 form gives and the 3.5 form does not.
  COrvLight* lamp = scene.document->getLights()->getOrvObject(1);
  EXPECT_EQ(lamp->getMapSize(), 5);
  EXPECT_DOUBLE_EQ(lamp->getBias(), 0.2);
  EXPECT_TRUE(lamp->getGlobalIllumination());
  EXPECT_DOUBLE_EQ(lamp->getGlobalIlluminationPower(), 0.7);
  EXPECT_EQ(lamp->getGlobalIlluminationQuality(), 2);
  COrvHeliodon* heliodon = scene.document->getHeliodon();
  // The sun has its own power and quality, 0.9 and 3 against the lamp's 0.7 and 2, so values
  // stored on the wrong one of the two would be noticed.
  EXPECT_TRUE(heliodon->getGlobalIllumination());
  EXPECT_DOUBLE_EQ(heliodon->getGlobalIlluminationPower(), 0.9);
  EXPECT_EQ(heliodon->getGlobalIlluminationQuality(), 3);

  // The daily sun study of the "-helio_ss_" tokens.
  COrvHeliodonOpt* study = scene.ex()->getHeliodonOpt();
  EXPECT_FALSE(study->getAllRange());
  EXPECT_EQ(study->getFrequencyType(), 1);
  EXPECT_EQ(study->getFrequencyUnit(), 1);
  EXPECT_DOUBLE_EQ(study->getFrequencyValue(), 10);
  EXPECT_EQ(study->getStartTime()->getMonth(), 6);
  EXPECT_EQ(study->getStartTime()->getDay(), 21);
  EXPECT_EQ(study->getStartTime()->getHour(), 10);
  EXPECT_EQ(study->getStartTime()->getMinute(), 15);
  // Start and end differ in both hour and minute, 10:15 against 16:40, so neither time can pass
  // with the other's values.
  EXPECT_EQ(study->getEndTime()->getHour(), 16);
  EXPECT_EQ(study->getEndTime()->getMinute(), 40);
  EXPECT_DOUBLE_EQ(study->getMovieDuration(), 2.0);
  EXPECT_EQ(study->getRenderingOpt()->getWidth(), 640);
  EXPECT_EQ(study->getRenderingOpt()->getHeight(), 480);
  EXPECT_STREQ(study->getRenderingOpt()->getURL(), "file:///D|/Movies/sun.mov");
}

TEST_F(HouseScene, Version35IsReadEntityByEntity) {
  read35();
  int major = 0, minor = 0;
  scene.document->getFileVersion(&major, &minor);
  EXPECT_EQ(major, 3);
  EXPECT_EQ(minor, 5);
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{kPlexora});
  expectSharedScene();

  // No "Z" or "G" flags in this version: the defaults of a new light stay.
  COrvLight* lamp = scene.document->getLights()->getOrvObject(1);
  // The lamp's 0 and false contrast with the 5 and true of the 4.0 test; a reader that assumed the
  // newer light layout for this file would fail here.
  EXPECT_EQ(lamp->getMapSize(), 0);
  EXPECT_FALSE(lamp->getGlobalIllumination());
  EXPECT_FALSE(scene.document->getHeliodon()->getGlobalIllumination());

  // The one-record sun study of version 3.5.
  COrvHeliodonOpt* study = scene.ex()->getHeliodonOpt();
  // The record carries a full set of rendering and packing values, so more fields are checked than
  // in the 4.0 test, where size and URL are enough to identify the study's output.
  COrvRenderingOpt* rendering = study->getRenderingOpt();
  EXPECT_EQ(rendering->getWidth(), 640);
  EXPECT_EQ(rendering->getHeight(), 480);
  EXPECT_EQ(rendering->getAntialias(), 1);
  EXPECT_EQ(rendering->getNbReflection(), 2);
  EXPECT_EQ(rendering->getNbRefraction(), 3);
  EXPECT_TRUE(rendering->getRaytracing());
  EXPECT_TRUE(rendering->getShadow());
  EXPECT_FALSE(rendering->getTransparency());
  EXPECT_FALSE(rendering->getAlpha());
  EXPECT_EQ(rendering->getOutputType(), 7);
  EXPECT_STREQ(rendering->getURL(), "file:///D|/Movies/sun.mov");
  COrvCompressionOpt* packing = study->getCompressionOpt();
  EXPECT_EQ(packing->getCodec(), 1);
  EXPECT_EQ(packing->getSpacialQuality(), 512);
  EXPECT_EQ(packing->getDepth(), 24);
  EXPECT_EQ(packing->getTemporalQuality(), 256);
  EXPECT_DOUBLE_EQ(packing->getFrameRate(), 12.5);
  EXPECT_EQ(packing->getKeyFrameRate(), 10);
  // The older layout leaves the study's frequencies and times alone.
  EXPECT_EQ(study->getFrequencyType(), 1);
  EXPECT_EQ(study->getStartTime()->getHour(), 10);
  // Frequency type 1 and start hour 10 happen to be the values that the 4.0 file sets as well. The
  // duration is what separates the cases: 15.0 when the study is left alone, 2.0 when the newer
  // tokens are read.
  EXPECT_DOUBLE_EQ(study->getMovieDuration(), 15.0);
}

// A client of revision 7 keeps the older axis order, which is the files' own:
// nothing is exchanged. A client of revision 8 sees y and z exchanged.
TEST(LegacyAxes, RevisionSevenSeesTheFileOrderAndRevisionEightTheExchangedOne) {
  // One row holds everything a client of one revision should see from the same file, so supporting
  // a further revision means adding a row and not a new test.
  struct Case {
    EVersionORV revision;
    COrvVector point, camera, lamp, chessY, chessZ, mapNormal;
  };
  // Point, camera, lamp and map normal swap their last two components between the rows: (100, 200,
  // 0) becomes (100, 0, 200). The chess axes do not change, since exchanging components turns the
  // y axis (0, 1, 0) into (0, 0, 1), and exchanging the roles of the two axes as well restores the
  // original frame.
  const Case cases[] = {
      {static_cast<EVersionORV>(7), {100, 200, 0}, {0, -500, 160}, {0, 0, 300}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}},
      {static_cast<EVersionORV>(8), {100, 0, 200}, {0, 160, -500}, {0, 300, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    // The comparisons fail inside expectVector, on the same lines for both rows. The trace adds
    // the revision to each message, without which the rows could not be told apart.
    SCOPED_TRACE(c.revision);
    // The revision is fixed when the document is created, so each row needs a new document and
    // reads the file again.
    LegacyRead scene(c.revision);
    // This ASSERT stands in the test body itself, so a failed read ends the whole test and later
    // rows are not tried.
    ASSERT_EQ(scene.read(legacyFixture("house40.opt"), {{"HOUSE40.DB", legacyFixture("house40.db")}}), 0);
    COrvMgr* d = scene.document;
    auto same = [](const COrvVector& a, const COrvVector& b, const char* what) { expectVector(a, b.x, b.y, b.z, what); };
    same(*d->getPoints()->getOrvObject(2), c.point, "point");
    same(*d->getCameras()->getOrvObject(0)->getPosition(), c.camera, "camera");
    same(*d->getLights()->getOrvObject(1)->getPosition(), c.lamp, "lamp");
    // Materials 2 and 1 are the "Glass" and "Tuile" entries of expectMaterials; reordering the
    // materials in the fixture means changing these indices too.
    IChessNode* chess = d->getProperties()->getOrvObject(2)->getTCE()->getRootNode()->getTCENode()->getChild(0)->asChessNode();
    same(*chess->getYAxis(), c.chessY, "chess y");
    same(*chess->getZAxis(), c.chessZ, "chess z");
    IMappingNode* map = d->getProperties()->getOrvObject(1)->getTCE()->getRootNode()->getTCENode()->getChild(0)->asMappingNode();
    same(*map->getNormal(), c.mapNormal, "map normal");
  }
}

} // namespace
