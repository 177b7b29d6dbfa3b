// The glazing node: defaults and copying.
#include <gtest/gtest.h>

#include "IGlazingNode.h"
#include "ShaderNodeFixture.h"

using namespace TdOrv;

namespace {

using GlazingNode = OrvTest::ShaderNodeFixture;

// The five defaults are checked first, then a copy of a partly changed node, so both changed and
// default fields are seen to carry over.
TEST_F(GlazingNode, DefaultsAndCopy) {
  TOrvRef<ITCENode> handle = make(eGlazingNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eGlazingNode);
  IGlazingNode* glazing = handle->asGlazingNode();
  ASSERT_NE(glazing, nullptr);
  EXPECT_EQ(glazing->getXScale(), 50.0);
  EXPECT_EQ(glazing->getYScale(), 50.0);
  EXPECT_EQ(glazing->getFlatness(), 0.5);
  EXPECT_TRUE(glazing->getTiltDetect());
  EXPECT_EQ(glazing->getTiltFactor(), 0.5);

  glazing->setXScale(3);
  // Flatness is not clipped: -1 is stored and copied as it is.
  glazing->setFlatness(-1);
  glazing->setTiltDetect(false);
  TOrvRef<ITCENode> leaf = make(eLeafNode);
  handle->addChild(leaf.get());
  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  IGlazingNode* copy = top->asGlazingNode();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getXScale(), 3);
  // The Y scale was never set, so it must still be 50 and not follow the new X scale of 3.
  EXPECT_EQ(copy->getYScale(), 50);
  EXPECT_EQ(copy->getFlatness(), -1);
  EXPECT_FALSE(copy->getTiltDetect());
  EXPECT_EQ(top->getNbChildren(), 1);
}

} // namespace
