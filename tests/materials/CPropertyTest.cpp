// Materials through the public interface: defaults, clipping, the embedded root
// node, the node factory, copying, and the shortcuts to the first leaf and
// mapping node.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "COrvR.h"
#include "ILeafNode.h"
#include "IMappingNode.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Sets and reads a single material through its shortcuts and looks at the node tree underneath to
// see which nodes these calls made or changed. The fixture creates a document with one material
// for each test and records the messages the document sends, so a test can also demand silence.
// Getters leave an empty tree empty. The first setter that needs a leaf or a mapping node creates
// it, with the mapping between root and leaf, and later calls find and reuse it. Ids count as null
// or equal by comparing their bytes.
bool isNull(const COrvUUID* id) {
  const COrvUUID zero{};
  return std::memcmp(id, &zero, sizeof zero) == 0;
}

bool same(const COrvUUID* a, const COrvUUID* b) { return std::memcmp(a, b, sizeof *a) == 0; }

struct Material : ::testing::Test {
  // Must outlive the document, which is given its address. TearDown releases the document before
  // the members are destroyed.
  RecordingFeedback feedback;
  COrvMgr* document = nullptr;
  COrvProperty* material = nullptr;

  void SetUp() override {
    document = COrvMgr::createDocument(&feedback);
    ASSERT_NE(document, nullptr);
    // Belongs to the document and goes with it, so no test releases it.
    material = document->getProperties()->newOrvObject(-1);
    ASSERT_NE(material, nullptr);
  }
  void TearDown() override {
    // TearDown runs even after a fatal failure in SetUp, when the document may be null.
    if (document) document->release();
  }
  // The shader's root node through the general node interface, whose children and parents the
  // tests walk.
  ITCENode* root() { return material->getTCE()->getRootNode()->getTCENode(); }
};

TEST_F(Material, Defaults) {
  EXPECT_STREQ(material->getName(), "Material #0");
  EXPECT_TRUE(material->getVisible());
  EXPECT_TRUE(material->getCastShadow());
  EXPECT_TRUE(material->getReceiveShadow());
  EXPECT_FALSE(material->getBillboard());
  EXPECT_FALSE(material->getUVDefined());
  EXPECT_EQ(material->getSmooth(), 1.0);
  EXPECT_EQ(material->getScale(), 1.0);
  EXPECT_FALSE(isNull(material->getId()));
  EXPECT_FALSE(isNull(material->getOverloadPropIndex()));
  // Both are filled in at creation and differ from each other, while the overload id starts as all
  // zeros.
  EXPECT_FALSE(same(material->getId(), material->getOverloadPropIndex()));
  EXPECT_TRUE(isNull(material->getOverloadId()));
  COrvTCE* shader = material->getTCE();
  EXPECT_STREQ(shader->getURL(), "");
  EXPECT_TRUE(isNull(shader->getShaderId()));
  EXPECT_EQ(shader->getShaderName()->getNbLanguages(), 0);
  EXPECT_EQ(root()->getNbChildren(), 0);
  EXPECT_EQ(root()->getUIValue(), 0);
  EXPECT_TRUE(isNull(root()->getId()));

  COrvProperty* second = document->getProperties()->newOrvObject(-1);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(same(material->getId(), second->getId()));
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, ShortcutsWithoutNodesAnswerTheirDefaults) {
  // Filled with values that are not zero, so the checks below can show that a failing getter
  // leaves the colour alone.
  COrvColor color(1, 2, 3);
  EXPECT_FALSE(material->getDiffuse(&color));
  EXPECT_FALSE(material->getSpecular(&color));
  EXPECT_FALSE(material->getTransparent(&color));
  EXPECT_FALSE(material->getReflection(&color));
  EXPECT_FALSE(material->getNeonColor(&color));
  EXPECT_FALSE(material->getEmittingColor(&color));
  EXPECT_FALSE(material->getMapTransparent(&color));
  EXPECT_EQ(color.red, 1);
  EXPECT_EQ(color.blue, 3);
  EXPECT_EQ(material->getMappingType(), -1);
  EXPECT_EQ(material->getGlossyValue(), 6.0);
  double glossy = 0;
  EXPECT_FALSE(material->getGlossy(&glossy));
  // Unlike the colours, the value is written although the call returns false: the caller gets the
  // default 6.0. The two LOD shifts behave the same way.
  EXPECT_EQ(glossy, 6.0);
  EXPECT_FALSE(material->getGlossy(nullptr));
  double shift = 0;
  EXPECT_FALSE(material->getAngularLODShift(&shift));
  EXPECT_EQ(shift, 0.7);
  EXPECT_FALSE(material->getLinearLODShift(&shift));
  EXPECT_EQ(shift, 0.75);
  EXPECT_EQ(material->getTextureURL(), nullptr);
  // Null is accepted for each output here, also when there is no mapping to read from.
  EXPECT_FALSE(material->getMappingAxes(nullptr, nullptr, nullptr));
  EXPECT_FALSE(material->getRepeat(nullptr, nullptr));
  EXPECT_FALSE(material->getInvert(nullptr, nullptr));
  EXPECT_FALSE(material->getMapSize(nullptr, nullptr));
  EXPECT_FALSE(material->getAngle(nullptr));
  EXPECT_FALSE(material->getCutAlpha());
  EXPECT_FALSE(material->getDisplayMode());
  EXPECT_EQ(material->getNeonValue(), 0.0);
  EXPECT_EQ(material->getRefraction(), 0.0);
  EXPECT_EQ(material->getEmittingPower(), 0.0);
  EXPECT_EQ(material->getReflectionLimit(), 0.0);
  EXPECT_EQ(root()->getNbChildren(), 0) << "getters never create";
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, SmoothAndScaleClip) {
  struct Case {
    double given, smooth;
  } smoothCases[] = {{0, 0.01}, {-5, 0.01}, {0.01, 0.01}, {0.5, 0.5}, {1, 1}, {2, 1}};
  // Values are forced into the range 0.01 to 1: -5 becomes 0.01 and 2 becomes 1.
  for (const Case& c : smoothCases) {
    material->setSmooth(c.given);
    EXPECT_EQ(material->getSmooth(), c.smooth) << c.given;
  }
  struct ScaleCase {
    // A negative scale returns false but still stores 0. The last row proves it: 2.5 was stored
    // before, and after -0.001 the scale is 0, not 2.5.
    double given, stored;
    bool accepted;
  } scaleCases[] = {{-3, 0, false}, {0, 0, true}, {2.5, 2.5, true}, {-0.001, 0, false}};
  for (const ScaleCase& c : scaleCases) {
    EXPECT_EQ(material->setScale(c.given), c.accepted) << c.given;
    EXPECT_EQ(material->getScale(), c.stored) << c.given;
  }
  EXPECT_TRUE(feedback.messages.empty()) << "both clip silently";
}

TEST_F(Material, RootNodeIsEmbeddedAndUncounted) {
  ITCENode* node = root();
  EXPECT_EQ(node->getType(), eRootNode);
  EXPECT_EQ(node->asRootNode(), material->getTCE()->getRootNode());
  // A cast to any kind but the node's own gives null, which is how the tests below tell leaf and
  // mapping nodes apart.
  EXPECT_EQ(node->asChessNode(), nullptr);
  EXPECT_EQ(node->asMappingNode(), nullptr);
  EXPECT_EQ(node->asTurbulenceNode(), nullptr);
  EXPECT_EQ(node->asLeafNode(), nullptr);
  EXPECT_EQ(node->asFresnelNode(), nullptr);
  EXPECT_EQ(node->asGlazingNode(), nullptr);
  EXPECT_EQ(node->asCustomNode(), nullptr);
  EXPECT_EQ(node->getParent(), nullptr);
  {
    TOrvRef<ITCENode> held(node);  // taking and dropping a reference must not destroy the material
  }
  // The node is a part of the material and not counted, so a release without a matching reference
  // must leave the material in the document.
  node->release();
  EXPECT_STREQ(material->getName(), "Material #0");
  EXPECT_EQ(document->getProperties()->getNbObjects(), 1);

  COrvUUID nodeId{};
  nodeId.data1 = 7;
  node->setId(nodeId);
  EXPECT_FALSE(same(material->getId(), &nodeId)) << "the material id and the root node id are apart";
  EXPECT_EQ(node->getId()->data1, 7u);
}

TEST_F(Material, RootReportsToTheDocument) {
  // The root has no feedback of its own; its message has to arrive at the one given to the
  // document.
  material->getTCE()->getRootNode()->reportMessage("from the root");
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"from the root"});
}

TEST_F(Material, CreateNodeRefusesRootAndUnknownKinds) {
  COrvTCE* shader = material->getTCE();
  EXPECT_FALSE(shader->createNode(eRootNode));
  EXPECT_FALSE(shader->createNode(static_cast<ENodeType>(8)));
  EXPECT_FALSE(shader->createNode(static_cast<ENodeType>(-1)));
  // One message for each refused call, in the order of the calls. The root kind has its own text,
  // while values above and below the known kinds share one.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"COrvProperty::createNode - eRootNode node cannot be created",
                                                        "COrvProperty::createNode - Unknown node type",
                                                        "COrvProperty::createNode - Unknown node type"}));
  EXPECT_EQ(root()->getNbChildren(), 0);
}

TEST_F(Material, CreateNodeMakesEveryKindUnattached) {
  // Relies on the enum values running without gaps from eChessNode to eCustomNode.
  for (int kind = eChessNode; kind <= eCustomNode; ++kind) {
    TOrvRef<ITCENode> node = material->getTCE()->createNode(static_cast<ENodeType>(kind));
    ASSERT_TRUE(node) << kind;
    EXPECT_EQ(node->getType(), kind);
    // The link goes one way: the new node already names the root as its parent, but the root does
    // not list it as a child.
    EXPECT_EQ(node->getParent(), root()) << kind;
    EXPECT_EQ(node->getNbChildren(), 0) << kind;
  }
  EXPECT_EQ(root()->getNbChildren(), 0) << "created nodes are not attached";
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, LeafShortcutsCreateOneLeafAndMappingGoesAbove) {
  // Follows the tree as it grows. The first colour creates the leaf, the following leaf values
  // reuse it, and the texture then puts a mapping above it.
  material->setDiffuse(COrvColor(9, 8, 7));
  ASSERT_EQ(root()->getNbChildren(), 1);
  ITCENode* leaf = root()->getChild(0);
  ASSERT_NE(leaf->asLeafNode(), nullptr);
  COrvColor color;
  EXPECT_TRUE(material->getDiffuse(&color));
  EXPECT_EQ(color.red, 9);
  EXPECT_EQ(color.blue, 7);
  material->setGlossy(-4);
  // Clipping happens in the leaf and not in the shortcut: -4 is stored as 0, and a refraction of 4
  // as 3.5.
  EXPECT_EQ(material->getGlossyValue(), 0) << "the leaf clips";
  material->setRefraction(4);
  EXPECT_EQ(material->getRefraction(), 3.5);
  material->setNeonValue(2);
  material->setEmittingPower(3);
  material->setEmittingColor(COrvColor(1, 1, 1));
  EXPECT_EQ(material->getNeonValue(), 2);
  EXPECT_EQ(material->getEmittingPower(), 3);
  EXPECT_TRUE(material->getEmittingColor(&color));
  EXPECT_EQ(color.red, 1);
  material->setReflectionLimit(0.25);
  EXPECT_EQ(leaf->asLeafNode()->getReflectionLimit(), 0.25) << "no mapping: the leaf's";
  EXPECT_EQ(root()->getNbChildren(), 1);
  EXPECT_EQ(root()->getChild(0), leaf) << "still the one leaf";

  // The mapping takes the leaf's place under the root and the leaf moves below it. It is the same
  // leaf object, so the values set before survive.
  material->setTextureURL("file:///a.jpg");
  ITCENode* mapping = root()->getChild(0);
  ASSERT_NE(mapping->asMappingNode(), nullptr);
  EXPECT_EQ(mapping->getParent(), root());
  ASSERT_EQ(mapping->getNbChildren(), 1);
  EXPECT_EQ(mapping->getChild(0), leaf) << "root -> mapping -> leaf";
  EXPECT_STREQ(material->getTextureURL(), "file:///a.jpg");
  material->setAngle(400);
  material->setRepeat(true, false);
  EXPECT_EQ(root()->getChild(0), mapping);
  EXPECT_EQ(mapping->getChild(0), leaf);
  EXPECT_EQ(leaf->getNbChildren(), 0) << "a third call creates nothing new";
  double angle = 0;
  EXPECT_TRUE(material->getAngle(&angle));
  // Limited, not wrapped round: 400 becomes 360, where wrapping would give 40.
  EXPECT_EQ(angle, 360);
  // Each starts as the opposite of the expected value, so an output that is not written would be
  // noticed.
  bool x = false, y = true;
  EXPECT_TRUE(material->getRepeat(&x, &y));
  EXPECT_TRUE(x);
  EXPECT_FALSE(y);
  // With a mapping present the shortcut writes there. The 0.25 set earlier stays in the leaf, and
  // the getter now answers from the mapping.
  material->setReflectionLimit(0.75);
  EXPECT_EQ(mapping->asMappingNode()->getReflectionLimit(), 0.75) << "a mapping takes it";
  EXPECT_EQ(leaf->asLeafNode()->getReflectionLimit(), 0.25);
  EXPECT_EQ(material->getReflectionLimit(), 0.75);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, MappingOnAnEmptyMaterialBringsItsLeaf) {
  // The height comes first, in the setter as in the getter.
  material->setMapSize(2, 3);
  ASSERT_EQ(root()->getNbChildren(), 1);
  ITCENode* mapping = root()->getChild(0);
  ASSERT_NE(mapping->asMappingNode(), nullptr);
  ASSERT_EQ(mapping->getNbChildren(), 1);
  EXPECT_NE(mapping->getChild(0)->asLeafNode(), nullptr);
  double height = 0, width = 0;
  EXPECT_TRUE(material->getMapSize(&height, &width));
  EXPECT_EQ(height, 2);
  EXPECT_EQ(width, 3);
  material->setDiffuse(COrvColor(5, 5, 5));
  EXPECT_EQ(mapping->getChild(0)->getNbChildren(), 0) << "the leaf under the mapping is used";
}

TEST_F(Material, ShaderMapsArePassedOver) {
  material->setTextureURL("file:///shader.jpg");
  ITCENode* shaderMap = root()->getChild(0);
  // From here on the shortcuts act as if this mapping did not exist: they return what an empty
  // material returns.
  shaderMap->asMappingNode()->setShader(true);
  EXPECT_EQ(material->getTextureURL(), nullptr);
  EXPECT_EQ(material->getMappingType(), -1);
  material->setTextureURL("file:///surface.jpg");
  ITCENode* surface = root()->getChild(0);
  // A new mapping was made instead of changing the shader's. The chain is root -> surface ->
  // shader map, and the shader map keeps its own URL.
  ASSERT_NE(surface, shaderMap);
  ASSERT_NE(surface->asMappingNode(), nullptr);
  EXPECT_EQ(surface->getChild(0), shaderMap);
  EXPECT_STREQ(material->getTextureURL(), "file:///surface.jpg");
  EXPECT_STREQ(shaderMap->asMappingNode()->getURL(1), "file:///shader.jpg");
}

TEST_F(Material, MappingTypeTable) {
  struct Case {
    // Codes 0 and 1 share projection 1 and differ in the planar flag. Code 6 stands for projection
    // 0 and code 7 for projection 6; the others are equal to their projection.
    int code, projection;
    bool planar;
    int readBack;
  } cases[] = {{1, 1, true, 1}, {0, 1, false, 0}, {2, 2, false, 2}, {3, 3, false, 3},
               {4, 4, false, 4}, {5, 5, false, 5}, {6, 0, false, 6}, {7, 6, false, 7}};
  // All rows act on the same mapping node, so their order matters: code 1 sets the planar flag,
  // and code 0 after it shows that the flag is cleared again.
  for (const Case& c : cases) {
    material->setMappingType(c.code);
    IMappingNode* mapping = root()->getChild(0)->asMappingNode();
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->getProjection(), c.projection) << c.code;
    EXPECT_EQ(mapping->getPlanar(), c.planar) << c.code;
    EXPECT_EQ(material->getMappingType(), c.readBack) << c.code;
  }
  IMappingNode* mapping = root()->getChild(0)->asMappingNode();
  mapping->setPlanar(true);
  material->setMappingType(2);
  EXPECT_TRUE(mapping->getPlanar()) << "codes other than 0 and 1 leave the planar flag";
  mapping->setProjection(9);
  // Projection 9 belongs to no code of the table, so reading back gives -1 although the node
  // exists.
  EXPECT_EQ(material->getMappingType(), -1);
}

TEST_F(Material, MappingTypeOutOfRangeStillMakesTheNode) {
  // The node is created even though the code is unknown. Its projection keeps the default, which
  // reads back as code 5.
  material->setMappingType(9);
  ASSERT_EQ(root()->getNbChildren(), 1);
  EXPECT_NE(root()->getChild(0)->asMappingNode(), nullptr);
  EXPECT_EQ(material->getMappingType(), 5) << "the mapping node's default, X.Cylindrical";
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, MappingAxesSetTheNormal) {
  // The cross product of (2, 0, 0) and (0, 3, 0) is (0, 0, 6), which becomes (0, 0, 1) at unit
  // length.
  EXPECT_TRUE(material->setMappingAxes({1, 2, 3}, {2, 0, 0}, {0, 3, 0}));
  COrvVector origin{}, xAxis{}, yAxis{};
  EXPECT_TRUE(material->getMappingAxes(&origin, &xAxis, &yAxis));
  EXPECT_EQ(origin.z, 3);
  EXPECT_EQ(xAxis.x, 2);
  EXPECT_EQ(yAxis.y, 3);
  IMappingNode* mapping = root()->getChild(0)->asMappingNode();
  EXPECT_EQ(mapping->getNormal()->x, 0);
  EXPECT_EQ(mapping->getNormal()->y, 0);
  EXPECT_EQ(mapping->getNormal()->z, 1) << "x cross y, unit length";

  // The cross product is the zero vector and has no direction. The call returns false and keeps
  // the old normal, but origin and axes are changed all the same, so false does not mean that
  // nothing happened.
  EXPECT_FALSE(material->setMappingAxes({5, 5, 5}, {1, 1, 0}, {2, 2, 0})) << "parallel axes";
  EXPECT_EQ(mapping->getNormal()->z, 1) << "normal kept";
  EXPECT_EQ(mapping->getOrigin()->x, 5);
  EXPECT_EQ(mapping->getYAxis()->x, 2) << "axes still set";
  EXPECT_TRUE(material->getMappingAxes(nullptr, nullptr, nullptr));
}

TEST_F(Material, LODShiftsAreApart) {
  // Creates the mapping node. The angular shift therefore now returns true, with the node's own
  // default of 0.7.
  material->setLinearLODShift(2);
  double shift = 0;
  EXPECT_TRUE(material->getLinearLODShift(&shift));
  EXPECT_EQ(shift, 2);
  EXPECT_TRUE(material->getAngularLODShift(&shift));
  EXPECT_EQ(shift, 0.7);
  material->setAngularLODShift(3);
  EXPECT_TRUE(material->getAngularLODShift(&shift));
  // The angular shift stops at 1, so 3 is cut down, while the linear shift took 2 unchanged.
  EXPECT_EQ(shift, 1) << "the mapping node clips";
  material->setCutAlpha(true);
  material->setDisplayMode(true);
  material->setInvert(false, true);
  material->setMapTransparent(COrvColor(3, 4, 5));
  EXPECT_TRUE(material->getCutAlpha());
  EXPECT_TRUE(material->getDisplayMode());
  bool x = true, y = false;
  EXPECT_TRUE(material->getInvert(&x, &y));
  EXPECT_FALSE(x);
  EXPECT_TRUE(y);
  COrvColor color;
  EXPECT_TRUE(material->getMapTransparent(&color));
  EXPECT_EQ(color.green, 4);
}

TEST_F(Material, LoadFromCopiesTheTreeAndKeepsIdentity) {
  COrvProperty* other = document->getProperties()->newOrvObject(-1);
  ASSERT_NE(other, nullptr);
  other->setTextureURL("file:///brick.jpg");
  other->setDiffuse(COrvColor(200, 0, 0));
  other->setName("Brick");
  other->setSmooth(0.5);
  other->getTCE()->getShaderName()->setText("Brick shader");
  // Gives the target a leaf of its own, so the load meets an existing tree, and the first node
  // found afterwards has to be the copied mapping.
  material->setSpecular(COrvColor(1, 1, 1));
  // Copied by value, because getId() returns a pointer and the id behind it could change during
  // the load.
  const COrvUUID idBefore = *material->getId();
  EXPECT_TRUE(material->loadFrom(*other));
  EXPECT_STREQ(material->getTextureURL(), "file:///brick.jpg");
  COrvColor color;
  EXPECT_TRUE(material->getDiffuse(&color));
  EXPECT_EQ(color.red, 200);
  EXPECT_EQ(material->getName(), std::string("Brick"));
  EXPECT_EQ(material->getSmooth(), 0.5);
  EXPECT_STREQ(material->getTCE()->getShaderName()->getText(), "Brick shader");
  EXPECT_TRUE(same(material->getId(), &idBefore));
  // The nodes are copies and not shared, and the copied child names this material's root as its
  // parent. Otherwise changing one material would change the other.
  EXPECT_NE(root()->getChild(0), other->getTCE()->getRootNode()->getTCENode()->getChild(0));
  EXPECT_EQ(root()->getChild(0)->getParent(), root());
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(Material, LoadFromAMaterialWithoutShaderFails) {
  COrvProperty* other = document->getProperties()->newOrvObject(-1);
  ASSERT_NE(other, nullptr);
  other->setName("Brick");
  other->setSmooth(0.5);
  const COrvUUID idBefore = *material->getId();
  // The other material never got a node under its root, which counts as having no shader. The tree
  // is copied before name and smoothing, so after the failure these still hold the target's old
  // values.
  EXPECT_FALSE(material->loadFrom(*other));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Can load property from another property"});
  EXPECT_EQ(root()->getNbChildren(), 0);
  EXPECT_STREQ(material->getName(), "Material #0") << "the copy stops at the shader tree";
  EXPECT_EQ(material->getSmooth(), 1.0);
  EXPECT_TRUE(same(material->getId(), &idBefore));
}

TEST_F(Material, PersistenceWithoutParentFailsUnderItsName) {
  // A null parent gives a null or false result, and the text that names the method and the
  // argument goes to the feedback. No exception reaches the caller.
  EXPECT_EQ(material->putInXML(nullptr), nullptr);
  EXPECT_FALSE(material->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(),
            (std::vector<std::string>{"Exception in COrvProperty::putInXML : parent (pointer is NULL)",
                                      "Exception in COrvProperty::initWithXML : parent (pointer is NULL)"}));
}

TEST_F(Material, PlainValuesAndShaderIdentity) {
  material->setName("Glass");
  // A null name is stored as an empty one, replacing "Glass", so getName() still returns a string.
  material->setName(nullptr);
  EXPECT_STREQ(material->getName(), "");
  // Each flag gets the opposite of its default, so a setter without effect would fail the checks.
  material->setVisible(false);
  material->setCastShadow(false);
  material->setReceiveShadow(false);
  material->setBillboard(true);
  material->setUVDefined(true);
  EXPECT_FALSE(material->getVisible());
  EXPECT_FALSE(material->getCastShadow());
  EXPECT_FALSE(material->getReceiveShadow());
  EXPECT_TRUE(material->getBillboard());
  EXPECT_TRUE(material->getUVDefined());

  COrvUUID id{};
  id.data1 = 42;
  material->setId(id);
  material->setOverloadId(id);
  material->getTCE()->setShaderId(id);
  EXPECT_EQ(material->getId()->data1, 42u);
  EXPECT_EQ(material->getOverloadId()->data1, 42u);
  EXPECT_EQ(material->getTCE()->getShaderId()->data1, 42u);
  // The material, its shader and the root node each keep their own id. The three set above leave
  // the fourth at zero.
  EXPECT_TRUE(isNull(root()->getId())) << "setting the material id leaves the root node's";

  COrvTCE* shader = material->getTCE();
  shader->setURL("file:///shaders/glass.osd");
  EXPECT_STREQ(shader->getURL(), "file:///shaders/glass.osd");
  shader->getShaderName()->setText("Clear glass");
  EXPECT_STREQ(shader->getShaderName()->getText(), "Clear glass");
  // A new shader name has no language at all; setting a text adds the first one.
  EXPECT_EQ(shader->getShaderName()->getNbLanguages(), 1);
}

} // namespace
