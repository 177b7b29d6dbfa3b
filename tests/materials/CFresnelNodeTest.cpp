// The Fresnel node: defaults, clipping of the minimum reflection with its
// messages, and copying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IFresnelNode.h"
#include "ShaderNodeFixture.h"

using namespace TdOrv;

namespace {

using FresnelNode = OrvTest::ShaderNodeFixture;

TEST_F(FresnelNode, MinReflectionIsClippedWithAMessage) {
  TOrvRef<ITCENode> handle = make(eFresnelNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eFresnelNode);
  IFresnelNode* fresnel = handle->asFresnelNode();
  ASSERT_NE(fresnel, nullptr);
  EXPECT_EQ(fresnel->getMinReflection(), 0.05);
  EXPECT_EQ(fresnel->getPowerFactor(), 5.0);
  // Each row gives the input, the value kept and the message expected, with null for no message.
  // The limits 0 and 1 are themselves valid: 1.5 is stored as 1 with a message, while 1 is stored
  // silently.
  struct Case {
    double given, stored;
    const char* message;
  } cases[] = {{1.5, 1, "IFresnelNode::setMinReflection - Value is higer than 1"},
               {-0.1, 0, "IFresnelNode::setMinReflection - Value is lower than 0"},
               {0.3, 0.3, nullptr},
               {0, 0, nullptr},
               {1, 1, nullptr}};
  for (const Case& c : cases) {
    // Messages pile up in the feedback, so it is emptied for each row to compare that row's output
    // alone.
    feedback.clear();
    fresnel->setMinReflection(c.given);
    EXPECT_EQ(fresnel->getMinReflection(), c.stored) << c.given;
    std::vector<std::string> expected;
    if (c.message) expected.push_back(c.message);
    // The texts are compared in full, so any change to their wording in the node must be made here
    // too.
    EXPECT_EQ(feedback.texts(), expected) << c.given;
  }
  // The power factor has no limits, and a negative value is stored as given.
  fresnel->setPowerFactor(-8);
  EXPECT_EQ(fresnel->getPowerFactor(), -8);
}

TEST_F(FresnelNode, NodeOutsideADocumentDoesNotThrow) {
  // A node whose parent chain reaches no material cannot report; the setter
  // still clips and returns normally.
  TOrvRef<ITCENode> handle = make(eFresnelNode);
  // Cutting the parent link leaves the setter no way up to a material. It must still store 1 for
  // 7, and the feedback stays empty.
  handle->setParent(nullptr);
  IFresnelNode* fresnel = handle->asFresnelNode();
  EXPECT_NO_THROW(fresnel->setMinReflection(7));
  EXPECT_EQ(fresnel->getMinReflection(), 1);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(FresnelNode, CopyTakesBothFieldsAndTheChild) {
  TOrvRef<ITCENode> handle = make(eFresnelNode);
  handle->asFresnelNode()->setMinReflection(0.4);
  handle->asFresnelNode()->setPowerFactor(2);
  TOrvRef<ITCENode> leaf = make(eLeafNode);
  handle->addChild(leaf.get());
  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->asFresnelNode(), nullptr);
  EXPECT_EQ(top->asFresnelNode()->getMinReflection(), 0.4);
  EXPECT_EQ(top->asFresnelNode()->getPowerFactor(), 2);
  EXPECT_EQ(top->getNbChildren(), 1);
}

} // namespace
