// Node trees a client can build but no file can hold: a node below itself,
// chains deeper than a document carries, subtrees shared so often that the
// tree explodes. Writing, copying and the material shortcuts give a clear
// message instead of running away; long chains are destroyed without
// recursion; nodes held by a client outlive their material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

struct NodeTrees : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  COrvProperty* material = doc->getProperties()->newOrvObject(-1);
  ~NodeTrees() override { doc->release(); }

  ITCENode* root() { return material->getTCE()->getRootNode()->getTCENode(); }
  TOrvRef<ITCENode> make(ENodeType type) { return material->getTCE()->createNode(type); }
  // A chain of `depth` mapping nodes under the root, ending in a leaf.
  void chain(int depth) {
    TOrvRef<ITCENode> top = make(eLeafNode);
    for (int i = 0; i < depth; ++i) {
      TOrvRef<ITCENode> mapping = make(eMappingNode);
      mapping->addChild(top.get());
      top = mapping;
    }
    root()->setChild(0, top.get());
  }
  int writeShader() {
    MemoryStream stream;
    return ex->writeShader(material, &stream);
  }
  int save() {
    MemoryStream stream;
    return doc->write(&stream);
  }
  bool copy() { return doc->getProperties()->newOrvObject(-1)->loadFrom(*material); }
};

// Mapping → custom → back to the mapping.
TEST_F(NodeTrees, NodeBelowItselfFailsEveryWalkWithAMessage) {
  TOrvRef<ITCENode> mapping = make(eMappingNode);
  TOrvRef<ITCENode> custom = make(eCustomNode);
  mapping->addChild(custom.get());
  custom->addChild(mapping.get());
  root()->addChild(mapping.get());

  EXPECT_EQ(writeShader(), 2);
  EXPECT_EQ(save(), 2);
  EXPECT_FALSE(copy());
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Shader node tree refers to itself",
                                                       "Error \"Shader node tree refers to itself\" while writting",
                                                       "Can load property from another property"}));
  // The loop is broken again so that the nodes go with the handles.
  custom->removeChild(0);
}

// Child 0 of a node is the node itself: the shortcuts walk the child-0 chain.
TEST_F(NodeTrees, ShortcutsStopOnAChainThatLoops) {
  TOrvRef<ITCENode> turbulence = make(eTurbulenceNode);
  turbulence->addChild(turbulence.get());
  root()->addChild(turbulence.get());

  COrvColor color;
  EXPECT_FALSE(material->getDiffuse(&color));
  EXPECT_EQ(material->getTextureURL(), nullptr);
  material->setDiffuse(COrvColor(1, 2, 3));
  EXPECT_EQ(feedback.texts(),
            std::vector<std::string>{"Exception in COrvProperty::setDiffuse : Shader node tree refers to itself"});
  // A mapping setter inserts its node above the loop, as for any tree without one.
  material->setTextureURL("file:///a.jpg");
  EXPECT_STREQ(material->getTextureURL(), "file:///a.jpg");
  turbulence->removeChild(0);
}

struct DepthCase {
  const char* name;
  int mappings;
  bool fits;
};

class ChainDepth : public NodeTrees, public ::testing::WithParamInterface<DepthCase> {};

// 999 mappings and a leaf are 1000 levels: the deepest tree that is written.
TEST_P(ChainDepth, DeepestTreeIsWrittenAndCopiedOneMoreLevelIsNot) {
  chain(GetParam().mappings);
  if (GetParam().fits) {
    MemoryStream stream;
    EXPECT_EQ(ex->writeShader(material, &stream), 0);
    EXPECT_TRUE(copy());
    COrvProperty* other = doc->getProperties()->newOrvObject(-1);
    MemoryStream back(stream.bytes());
    EXPECT_EQ(ex->readShader(other, &back), 0);
    EXPECT_TRUE(feedback.messages.empty()) << testing::PrintToString(feedback.texts());
  } else {
    EXPECT_EQ(writeShader(), 2);
    EXPECT_FALSE(copy());
    EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Shader node tree nested too deeply",
                                                         "Can load property from another property"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, ChainDepth,
                         ::testing::Values(DepthCase{"Deepest", 999, true}, DepthCase{"OneLevelMore", 1000, false}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// A file nesting nodes deeper than any writer gives fails the same way.
TEST_F(NodeTrees, FileNestingTooDeeplyFails) {
  std::string file = "<Tandrel.Shader>";
  const int depth = 1200;
  for (int i = 0; i < depth; ++i) file += "<Node Type=\"Fresnel\"><Min.Reflection>0</Min.Reflection><Power.Factor>1</Power.Factor>";
  file += "<Node Type=\"Glazing\"/>";
  for (int i = 0; i < depth; ++i) file += "</Node>";
  file += "</Tandrel.Shader>";
  MemoryStream stream(file);
  EXPECT_EQ(ex->readShader(material, &stream), 1);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Shader node tree nested too deeply"});
  EXPECT_EQ(root()->getNbChildren(), 0);
}

// Twenty custom levels each holding the next one twice: about a million
// paths through a tree of forty nodes.
TEST_F(NodeTrees, SubtreeSharedTooOftenIsRefused) {
  TOrvRef<ITCENode> top = make(eLeafNode);
  for (int i = 0; i < 20; ++i) {
    TOrvRef<ITCENode> custom = make(eCustomNode);
    custom->addChild(top.get());
    custom->addChild(top.get());
    top = custom;
  }
  root()->addChild(top.get());
  EXPECT_EQ(writeShader(), 2);
  EXPECT_FALSE(copy());
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Shader node tree too large",
                                                       "Can load property from another property"}));
}

// A chain far longer than any stack could unwind level by level.
TEST_F(NodeTrees, LongChainIsDestroyedWithTheMaterial) {
  chain(300000);
  doc->getProperties()->removeObject(0);
  EXPECT_EQ(doc->getProperties()->getNbObjects(), 0);
}

// Custom data deeper than a document can carry is refused by the node.
TEST_F(NodeTrees, CustomDataDeeperThanADocumentIsRefused) {
  TOrvRef<ITCENode> custom = make(eCustomNode);
  TandrelXML::XIXMLElement* data = custom->asCustomNode()->getCustomData();
  TOrvRef<ITCENode> other = make(eCustomNode);
  TandrelXML::XIXMLElement* deep = other->asCustomNode()->getCustomData();
  TandrelXML::XIXMLElement* level = deep;
  for (int i = 0; i < 4100; ++i) level = level->AddElement(level->GetKey("Level"));
  EXPECT_FALSE(custom->asCustomNode()->initWithXML(deep));
  EXPECT_EQ(custom->asCustomNode()->getCustomData(), data) << "the node keeps its data";
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"ICustomNode::initWithXML - invalid parameter"});

  // Data a client grew inside the node to just below that limit still
  // must fit under the document's own elements when written.
  feedback.clear();
  level = data;
  for (int i = 0; i < 4093; ++i) level = level->AddElement(level->GetKey("Level"));
  root()->addChild(custom.get());
  EXPECT_EQ(writeShader(), 0) << testing::PrintToString(feedback.texts());
  EXPECT_EQ(save(), 2);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Error \"Custom node data nested too deeply\" while writting"});
}

// Handles held by a client keep their nodes after the material is gone;
// the nodes then have no document to report to, which is not a crash.
TEST_F(NodeTrees, NodesHeldByTheClientOutliveTheirMaterial) {
  material->setTextureURL("file:///a.jpg");
  TOrvRef<ITCENode> mapping(root()->getChild(0));
  TOrvRef<ITCENode> leaf(mapping->getChild(0));
  doc->getProperties()->removeObject(0);
  EXPECT_EQ(mapping->getParent(), nullptr) << "the destroyed root is no longer its parent";
  EXPECT_STREQ(mapping->asMappingNode()->getURL(eMapDiffuse), "file:///a.jpg");
  EXPECT_EQ(mapping->getChild(0), leaf.get());
  EXPECT_EQ(mapping->asMappingNode()->getURL(0), nullptr);
  EXPECT_TRUE(feedback.messages.empty());
  mapping.reset();
  EXPECT_EQ(leaf->getParent(), nullptr);
  EXPECT_EQ(leaf->asLeafNode()->getGlossy(), 6.0);
}

} // namespace
