// The mapping node through the public interfaces: defaults in both axis
// orders, value rules, map URLs, linked maps and copying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "IMappingNode.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The label is added to each failure, since many vectors go through this one helper. The null
// check stops the helper before the pointer is read.
void expectVector(const COrvVector* v, double x, double y, double z, const char* what) {
  ASSERT_NE(v, nullptr) << what;
  EXPECT_EQ(v->x, x) << what;
  EXPECT_EQ(v->y, y) << what;
  EXPECT_EQ(v->z, z) << what;
}

void expectColor(const COrvColor* c, int r, int g, int b, const char* what) {
  ASSERT_NE(c, nullptr) << what;
  EXPECT_EQ(c->red, r) << what;
  EXPECT_EQ(c->green, g) << what;
  EXPECT_EQ(c->blue, b) << what;
}

// Builds an id that differs only in its first field, the rest being zero. Use a non-zero number,
// because an all-zero id counts as null and cannot be linked.
COrvUUID idOf(unsigned n) {
  COrvUUID id{};
  id.data1 = n;
  return id;
}

// Opens a document with one material and one mapping node for each test. The feedback is declared
// first, so it outlives the node handle, and the document is released in TearDown while the
// feedback still exists.
struct MappingNode : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* document = nullptr;
  COrvProperty* material = nullptr;
  TOrvRef<ITCENode> handle;
  IMappingNode* node = nullptr;

  // Separate from SetUp so that a test can open a second document of another version. The ASSERTs
  // leave only this method, so the caller goes on after a failure.
  void open(EVersionORV version) {
    document = COrvMgr::createDocument(&feedback, nullptr, version);
    ASSERT_NE(document, nullptr);
    material = document->getProperties()->newOrvObject(-1);
    ASSERT_NE(material, nullptr);
    // The material's node tree creates the node, and the handle keeps it. It is not yet among the
    // root's children; tests that copy it add it themselves.
    handle = material->getTCE()->createNode(eMappingNode);
    ASSERT_TRUE(handle);
    node = handle->asMappingNode();
    ASSERT_NE(node, nullptr);
  }
  void SetUp() override { open(ORV_VERSION_CURRENT); }
  void TearDown() override {
    // The handle lets go of the node before the document goes, so no reference is left pointing
    // into a released document. The null check covers a document that could not be created.
    handle.reset();
    if (document) document->release();
  }
};

TEST_F(MappingNode, Defaults) {
  EXPECT_EQ(handle->getType(), eMappingNode);
  EXPECT_EQ(node->getTCENode(), handle.get());
  // A new node already names the material's root as its parent, before any addChild call.
  EXPECT_EQ(handle->getParent(), material->getTCE()->getRootNode()->getTCENode());
  // Map types run from 1 to 8, and each has an address that starts as an empty string, not null.
  for (int type = 1; type <= 8; ++type) {
    ASSERT_NE(node->getURL(type), nullptr) << type;
    EXPECT_STREQ(node->getURL(type), "") << type;
  }
  EXPECT_FALSE(node->getShader());
  EXPECT_EQ(node->getNbMapLinked(), 0);
  // Current axis order: second and third components swapped from the legacy defaults.
  expectVector(node->getNormal(), 0, -1, 0, "normal");
  expectVector(node->getOrigin(), 0, 0, 0, "origin");
  expectVector(node->getXAxis(), -1, 0, 0, "xAxis");
  expectVector(node->getYAxis(), 0, 0, -1, "yAxis");
  // The getters run while this array is being built, so it holds a snapshot, and the loop below
  // only compares and names the field that differs.
  struct Value {
    const char* name;
    double value, expected;
  } values[] = {{"angle", node->getAngle(), 0},
                {"height", node->getHeight(), 1},
                {"width", node->getWidth(), 1},
                {"bump", node->getBump(), 0},
                {"xCenter", node->getXCenter(), 0.5},
                {"yCenter", node->getYCenter(), 0.5},
                {"xDelta", node->getXDelta(), 0},
                {"yDelta", node->getYDelta(), 0},
                {"glossy", node->getGlossy(), 0},
                {"reflectionLimit", node->getReflectionLimit(), 0},
                {"mixValue", node->getMixValue(), 0},
                {"angularLODShift", node->getAngularLODShift(), 0.7},
                {"linearLODShift", node->getLinearLODShift(), 0.75},
                {"brightness", node->getBrightness(), 0},
                {"contrast", node->getContrast(), 1}};
  for (const Value& v : values) EXPECT_EQ(v.value, v.expected) << v.name;
  struct Flag {
    const char* name;
    bool value, expected;
  } flags[] = {{"xRepeat", node->getXRepeat(), false},   {"yRepeat", node->getYRepeat(), false},
               {"cutSet", node->getCutSet(), false},     {"cutOut1Used", node->getCutOut1Used(), false},
               {"cutOut2Used", node->getCutOut2Used(), false}, {"xInvert", node->getXInvert(), false},
               {"yInvert", node->getYInvert(), false},   {"planar", node->getPlanar(), false},
               {"visible", node->getVisible(), true},    {"mix", node->getMix(), false},
               {"cutAlpha", node->getCutAlpha(), false}, {"xMirror", node->getXMirror(), false},
               {"yMirror", node->getYMirror(), false},   {"alphaBump", node->getAlphaBump(), false},
               {"alphaTransparency", node->getAlphaTransparency(), false},
               {"mipmap", node->getMIPMAP(), false},     {"trilinear", node->getTrilinearFilter(), false},
               {"displayMode", node->getDisplayMode(), false}};
  for (const Flag& f : flags) EXPECT_EQ(f.value, f.expected) << f.name;
  // The projection starts as X cylindrical although the planar flag is also off.
  EXPECT_EQ(node->getProjection(), eProjectionXCylindrical);
  expectColor(node->getSpecular(), 0, 0, 0, "specular");
  expectColor(node->getTransparent(), 0, 0, 0, "transparent");
  expectColor(node->getReflection(), 0, 0, 0, "reflection");
  expectColor(node->getCutOut1(), 0, 0, 0, "cutOut1");
  expectColor(node->getCutOut2(), 0, 0, 0, "cutOut2");
  // The mix colour starts at mid grey, unlike the other colours, which start black.
  expectColor(node->getMixColor(), 127, 127, 127, "mixColor");
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(MappingNode, LegacyAxisDocumentKeepsTheLegacyDefaults) {
  // SetUp has already opened a current document. The handle goes first, then the document, and
  // open then replaces the document, material and node pointers, so TearDown releases only the new
  // one.
  handle.reset();
  document->release();
  open(static_cast<EVersionORV>(7));
  // The same direction is (0, -1, 0) in a current document: the second and third components change
  // places. The X axis has zeros in both, so it looks the same in either order.
  expectVector(node->getNormal(), 0, 0, -1, "normal");
  expectVector(node->getXAxis(), -1, 0, 0, "xAxis");
  expectVector(node->getYAxis(), 0, -1, 0, "yAxis");
}

TEST_F(MappingNode, SettersClipSilently) {
  // Out-of-range values move to the nearest limit and do not wrap: an angle of 400 becomes 360,
  // not 40. Centres and the mix value end at 0 or 1, the linear shift at 4. Height and contrast
  // are stored as given.
  struct Case {
    const char* name;
    void (IMappingNode::*set)(double);
    double (IMappingNode::*get)() const;
    double given, stored;
  } cases[] = {
      {"angle", &IMappingNode::setAngle, &IMappingNode::getAngle, 400, 360},
      {"angle", &IMappingNode::setAngle, &IMappingNode::getAngle, -5, 0},
      {"angle", &IMappingNode::setAngle, &IMappingNode::getAngle, 90, 90},
      {"xCenter", &IMappingNode::setXCenter, &IMappingNode::getXCenter, 1.5, 1},
      {"yCenter", &IMappingNode::setYCenter, &IMappingNode::getYCenter, -0.5, 0},
      {"mixValue", &IMappingNode::setMixValue, &IMappingNode::getMixValue, 2, 1},
      {"angularLODShift", &IMappingNode::setAngularLODShift, &IMappingNode::getAngularLODShift, 1.2, 1},
      {"linearLODShift", &IMappingNode::setLinearLODShift, &IMappingNode::getLinearLODShift, 5, 4},
      {"linearLODShift", &IMappingNode::setLinearLODShift, &IMappingNode::getLinearLODShift, 3.5, 3.5},
      {"height", &IMappingNode::setHeight, &IMappingNode::getHeight, -7, -7},
      {"contrast", &IMappingNode::setContrast, &IMappingNode::getContrast, 99, 99},
  };
  for (const Case& c : cases) {
    (node->*c.set)(c.given);
    EXPECT_EQ((node->*c.get)(), c.stored) << c.name << " " << c.given;
  }
  // This setter also returns whether the value was accepted. For -2 it returns false and the value
  // reads 0.
  EXPECT_FALSE(node->setGlossy(-2));
  EXPECT_EQ(node->getGlossy(), 0);
  EXPECT_TRUE(node->setGlossy(3));
  EXPECT_EQ(node->getGlossy(), 3);
  // Projection is a plain int with no check against the known kinds.
  node->setProjection(42);
  EXPECT_EQ(node->getProjection(), 42);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(MappingNode, MapURLsByType) {
  node->setURL("file:///bump.jpg", eMapBump);
  node->setURL("file:///diffuse.jpg", eMapDiffuse);
  EXPECT_STREQ(node->getURL(eMapBump), "file:///bump.jpg");
  EXPECT_STREQ(node->getURL(eMapDiffuse), "file:///diffuse.jpg");
  // Setting two types leaves a third one empty, so each type has its own slot.
  EXPECT_STREQ(node->getURL(eMapNeon), "");
  EXPECT_TRUE(feedback.messages.empty());

  // The types just outside 1 to 8 give null with a message, whereas a valid type that was never
  // set gives an empty string.
  EXPECT_EQ(node->getURL(0), nullptr);
  EXPECT_EQ(node->getURL(9), nullptr);
  node->setURL("file:///lost.jpg", 9);
  node->setURL("file:///lost.jpg", -1);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"IMappingNode::getURL - Invalid map type",
                                                        "IMappingNode::getURL - Invalid map type",
                                                        "IMappingNode::setURL - Invalid map type",
                                                        "IMappingNode::setURL - Invalid map type"}));
  // Goes through all eight slots to show that the two refused calls stored nothing anywhere.
  for (int type = 1; type <= 8; ++type)
    EXPECT_STRNE(node->getURL(type), "file:///lost.jpg") << type;
}

TEST_F(MappingNode, LinkedMaps) {
  node->addLinkedMap(idOf(1));
  node->addLinkedMap(idOf(2));
  // A repeated id and the null id are both refused with a message, so four calls leave two
  // entries, in the order they were added.
  node->addLinkedMap(idOf(1));
  node->addLinkedMap(COrvUUID{});
  ASSERT_EQ(node->getNbMapLinked(), 2);
  EXPECT_EQ(node->getMapLinked(0)->data1, 1u);
  EXPECT_EQ(node->getMapLinked(1)->data1, 2u);
  // Index 2 is one past the end. The result can still be read and is an all-zero id, so a caller
  // must test the index and not look for a null pointer.
  EXPECT_EQ(node->getMapLinked(2)->data1, 0u);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"CMappingNode::addLinkedMap - Map already linked",
                                                        "CMappingNode::addLinkedMap - NULL UUID is Invalid",
                                                        "CMappingNode::getMapLinked - Invalid index"}));
  feedback.clear();
  // Removing the first of two entries shifts the second to index 0, so an index kept from before a
  // removal may name another map.
  node->removeLinkedMap(idOf(1));
  ASSERT_EQ(node->getNbMapLinked(), 1);
  EXPECT_EQ(node->getMapLinked(0)->data1, 2u) << "later entries move up";
  node->removeLinkedMap(idOf(2));
  EXPECT_EQ(node->getNbMapLinked(), 0);
  EXPECT_TRUE(feedback.messages.empty());
  // Removing an id that is no longer linked changes nothing and sends a message, while the two
  // successful removals were silent.
  node->removeLinkedMap(idOf(2));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"CMappingNode::removeLinkedMap - Map isn't linked"});
}

TEST_F(MappingNode, CopyTakesEverythingButTheLinkedMaps) {
  node->setURL("file:///d.jpg", eMapDiffuse);
  node->setURL("file:///n.jpg", eMapNeon);
  node->setShader(true);
  // A link is set on the source so that the zero count in the copy proves that links are left out,
  // not merely absent.
  node->addLinkedMap(idOf(5));
  node->setNormal({1, 2, 3});
  node->setYAxis({4, 5, 6});
  node->setAngle(45);
  node->setMixColor(COrvColor(1, 2, 3));
  node->setCutOut2Used(true);
  node->setProjection(eProjectionSpherical);
  node->setLinearLODShift(2);
  node->setDisplayMode(true);
  node->setContrast(0.25);
  handle->setUIValue(9);
  handle->setId(idOf(77));
  TOrvRef<ITCENode> leaf = material->getTCE()->createNode(eLeafNode);
  // The child is required: a mapping node without one cannot be copied, as the next test shows.
  handle->addChild(leaf.get());
  ITCENode* root = material->getTCE()->getRootNode()->getTCENode();
  // loadFrom copies what hangs under the material's root, so the node must be attached there
  // first.
  root->addChild(handle.get());

  COrvProperty* other = document->getProperties()->newOrvObject(-1);
  ASSERT_TRUE(other->loadFrom(*material));
  // The copy is the first child under the second material's own root, and the pointer is borrowed
  // from that tree.
  ITCENode* top = other->getTCE()->getRootNode()->getTCENode()->getChild(0);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top, handle.get());
  IMappingNode* copy = top->asMappingNode();
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getURL(eMapDiffuse), "file:///d.jpg");
  EXPECT_STREQ(copy->getURL(eMapNeon), "file:///n.jpg");
  EXPECT_TRUE(copy->getShader());
  EXPECT_EQ(copy->getNbMapLinked(), 0);
  expectVector(copy->getNormal(), 1, 2, 3, "normal copied without axis swap");
  expectVector(copy->getYAxis(), 4, 5, 6, "yAxis");
  EXPECT_EQ(copy->getAngle(), 45);
  expectColor(copy->getMixColor(), 1, 2, 3, "mixColor");
  EXPECT_TRUE(copy->getCutOut2Used());
  EXPECT_EQ(copy->getProjection(), eProjectionSpherical);
  EXPECT_EQ(copy->getLinearLODShift(), 2);
  EXPECT_TRUE(copy->getDisplayMode());
  EXPECT_EQ(copy->getContrast(), 0.25);
  // The interface value and the id belong to the general node, not the mapping part, and must be
  // copied too. Source and copy therefore share the id 77.
  EXPECT_EQ(top->getUIValue(), 9);
  EXPECT_EQ(top->getId()->data1, 77u);
  ASSERT_EQ(top->getNbChildren(), 1);
  // The child is a new object of the same type, and its parent link must lead to the copied node,
  // not back to the source tree.
  EXPECT_NE(top->getChild(0), leaf.get());
  EXPECT_NE(top->getChild(0)->asLeafNode(), nullptr);
  EXPECT_EQ(top->getChild(0)->getParent(), top);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(MappingNode, CopyWithoutChildFails) {
  // Attaches the node to the root but gives it no child, which is the one thing the failing copy
  // lacks.
  material->getTCE()->getRootNode()->getTCENode()->addChild(handle.get());
  COrvProperty* other = document->getProperties()->newOrvObject(-1);
  EXPECT_FALSE(other->loadFrom(*material));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Can load property from another property"});
  // After the failure the target's root has no children, so a half-made copy is not left behind in
  // the second material.
  EXPECT_EQ(other->getTCE()->getRootNode()->getTCENode()->getNbChildren(), 0);
}

} // namespace
