// Materials through the public interface: defaults, clipping, the embedded root
// node, the node factory, copying, and the shortcuts on a tree without nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

bool isNull(const COrvUUID* id) {
  const COrvUUID zero{};
  return std::memcmp(id, &zero, sizeof zero) == 0;
}

bool same(const COrvUUID* a, const COrvUUID* b) { return std::memcmp(a, b, sizeof *a) == 0; }

struct Material : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* document = nullptr;
  COrvProperty* material = nullptr;

  void SetUp() override {
    document = COrvMgr::createDocument(&feedback);
    ASSERT_NE(document, nullptr);
    material = document->getProperties()->newOrvObject(-1);
    ASSERT_NE(material, nullptr);
  }
  void TearDown() override {
    if (document) document->release();
  }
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
  EXPECT_EQ(glossy, 6.0);
  EXPECT_FALSE(material->getGlossy(nullptr));
  double shift = 0;
  EXPECT_FALSE(material->getAngularLODShift(&shift));
  EXPECT_EQ(shift, 0.7);
  EXPECT_FALSE(material->getLinearLODShift(&shift));
  EXPECT_EQ(shift, 0.75);
  EXPECT_EQ(material->getTextureURL(), nullptr);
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
  for (const Case& c : smoothCases) {
    material->setSmooth(c.given);
    EXPECT_EQ(material->getSmooth(), c.smooth) << c.given;
  }
  struct ScaleCase {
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
  material->getTCE()->getRootNode()->reportMessage("from the root");
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"from the root"});
}

TEST_F(Material, CreateNodeRefusesRootAndUnknownKinds) {
  COrvTCE* shader = material->getTCE();
  EXPECT_FALSE(shader->createNode(eRootNode));
  EXPECT_FALSE(shader->createNode(static_cast<ENodeType>(8)));
  EXPECT_FALSE(shader->createNode(static_cast<ENodeType>(-1)));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"COrvProperty::createNode - eRootNode node cannot be created",
                                                        "COrvProperty::createNode - Unknown node type",
                                                        "COrvProperty::createNode - Unknown node type"}));
  EXPECT_EQ(root()->getNbChildren(), 0);
}

TEST_F(Material, NodeKindsNotInThisBuildFailCleanly) {
  for (int kind = eChessNode; kind <= eCustomNode; ++kind) {
    feedback.clear();
    EXPECT_FALSE(material->getTCE()->createNode(static_cast<ENodeType>(kind))) << kind;
    EXPECT_EQ(feedback.texts(),
              std::vector<std::string>{"Exception in COrvProperty::createNode : Not available in this build"})
        << kind;
  }
  feedback.clear();
  material->setDiffuse(COrvColor(9, 9, 9));
  material->setTextureURL("file:///a.jpg");
  EXPECT_EQ(material->setMappingAxes({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), false);
  material->setReflectionLimit(0.5);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvProperty::setDiffuse : Not available in this build",
                                  "Exception in COrvProperty::setTextureURL : Not available in this build",
                                  "Exception in COrvProperty::setMappingAxes : Not available in this build",
                                  "Exception in COrvProperty::setReflectionLimit : Not available in this build"}));
  EXPECT_EQ(root()->getNbChildren(), 0) << "a failed shortcut leaves the tree";
}

TEST_F(Material, LoadFromAMaterialWithoutShaderFails) {
  COrvProperty* other = document->getProperties()->newOrvObject(-1);
  ASSERT_NE(other, nullptr);
  other->setName("Brick");
  other->setSmooth(0.5);
  const COrvUUID idBefore = *material->getId();
  EXPECT_FALSE(material->loadFrom(*other));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Can load property from another property"});
  EXPECT_EQ(root()->getNbChildren(), 0);
  EXPECT_STREQ(material->getName(), "Material #0") << "the copy stops at the shader tree";
  EXPECT_EQ(material->getSmooth(), 1.0);
  EXPECT_TRUE(same(material->getId(), &idBefore));
}

TEST_F(Material, PersistenceIsNotInThisBuild) {
  EXPECT_EQ(material->putInXML(nullptr), nullptr);
  EXPECT_FALSE(material->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(),
            (std::vector<std::string>{"Exception in COrvProperty::putInXML : Not available in this build",
                                      "Exception in COrvProperty::initWithXML : Not available in this build"}));
}

TEST_F(Material, PlainValuesAndShaderIdentity) {
  material->setName("Glass");
  material->setName(nullptr);
  EXPECT_STREQ(material->getName(), "");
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
  EXPECT_TRUE(isNull(root()->getId())) << "setting the material id leaves the root node's";

  COrvTCE* shader = material->getTCE();
  shader->setURL("file:///shaders/glass.osd");
  EXPECT_STREQ(shader->getURL(), "file:///shaders/glass.osd");
  shader->getShaderName()->setText("Clear glass");
  EXPECT_STREQ(shader->getShaderName()->getText(), "Clear glass");
  EXPECT_EQ(shader->getShaderName()->getNbLanguages(), 1);
}

} // namespace
