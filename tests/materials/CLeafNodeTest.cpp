// The leaf node: defaults, silent clipping and copying.
#include <gtest/gtest.h>

#include "ILeafNode.h"
#include "ShaderNodeFixture.h"

using namespace TdOrv;

namespace {

using LeafNode = OrvTest::ShaderNodeFixture;

TEST_F(LeafNode, Defaults) {
  TOrvRef<ITCENode> handle = make(eLeafNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eLeafNode);
  ILeafNode* leaf = handle->asLeafNode();
  ASSERT_NE(leaf, nullptr);
  // The leaf interface leads back to the same node that the handle holds, so callers can move
  // between the two views.
  EXPECT_EQ(leaf->getTCENode(), handle.get());
  EXPECT_EQ(handle->getNbChildren(), 0);
  // Diffuse is the one colour that starts non-zero. The other six start black, so a new leaf shows
  // plain grey.
  const COrvColor* d = leaf->getDiffuse();
  EXPECT_EQ(d->red, 100);
  EXPECT_EQ(d->green, 100);
  EXPECT_EQ(d->blue, 100);
  for (const COrvColor* c : {leaf->getTransparent(), leaf->getSpecular(), leaf->getReflection(),
                             leaf->getNeonColor(), leaf->getEmittingColor()})
    EXPECT_TRUE(c->red == 0 && c->green == 0 && c->blue == 0);
  EXPECT_EQ(leaf->getReflectionLimit(), 0);
  EXPECT_EQ(leaf->getNeonValue(), 0);
  EXPECT_EQ(leaf->getRefraction(), 1.0);
  EXPECT_EQ(leaf->getGlossy(), 6.0);
  EXPECT_EQ(leaf->getEmittingPower(), 0);
}

TEST_F(LeafNode, SettersClipSilently) {
  TOrvRef<ITCENode> handle = make(eLeafNode);
  ILeafNode* leaf = handle->asLeafNode();
  // Member pointers let one loop drive every setter and its getter. To cover another property, add
  // a row with the value given and the value expected back.
  struct Case {
    void (ILeafNode::*set)(double);
    double (ILeafNode::*get)() const;
    double given, stored;
  } cases[] = {
      {&ILeafNode::setRefraction, &ILeafNode::getRefraction, 4, 3.5},
      {&ILeafNode::setRefraction, &ILeafNode::getRefraction, -1, 0},
      {&ILeafNode::setRefraction, &ILeafNode::getRefraction, 2.5, 2.5},
      {&ILeafNode::setGlossy, &ILeafNode::getGlossy, -1, 0},
      {&ILeafNode::setGlossy, &ILeafNode::getGlossy, 80, 80},
      {&ILeafNode::setNeonValue, &ILeafNode::getNeonValue, -0.5, 0},
      {&ILeafNode::setNeonValue, &ILeafNode::getNeonValue, 7, 7},
      {&ILeafNode::setEmittingPower, &ILeafNode::getEmittingPower, -3, -3},
      {&ILeafNode::setReflectionLimit, &ILeafNode::getReflectionLimit, 12, 12},
  };
  // Refraction is held between 0 and 3.5, so 4 becomes 3.5 and -1 becomes 0. Glossy and neon value
  // stop at 0 from below, while 80 and 7 pass unchanged. Emitting power takes even -3 as it is.
  for (const Case& c : cases) {
    (leaf->*c.set)(c.given);
    EXPECT_EQ((leaf->*c.get)(), c.stored) << c.given;
  }
  // Unlike the Fresnel node's minimum reflection, clipping here sends no message, so a caller
  // learns of it only by reading the value back.
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LeafNode, CopyTakesAllFields) {
  TOrvRef<ITCENode> handle = make(eLeafNode);
  ILeafNode* leaf = handle->asLeafNode();
  // The channels differ within and between the two colours, so a mixed-up channel or colour would
  // show in the copy.
  leaf->setDiffuse(COrvColor(1, 2, 3));
  leaf->setEmittingColor(COrvColor(4, 5, 6));
  leaf->setRefraction(1.5);
  leaf->setGlossy(20);
  leaf->setNeonValue(0.25);
  leaf->setEmittingPower(8);
  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  // The copy must be a new node, as the source would pass all the value checks below.
  ASSERT_NE(top, handle.get());
  ILeafNode* copy = top->asLeafNode();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDiffuse()->blue, 3);
  EXPECT_EQ(copy->getEmittingColor()->red, 4);
  EXPECT_EQ(copy->getRefraction(), 1.5);
  EXPECT_EQ(copy->getGlossy(), 20);
  EXPECT_EQ(copy->getNeonValue(), 0.25);
  EXPECT_EQ(copy->getEmittingPower(), 8);
}

} // namespace
