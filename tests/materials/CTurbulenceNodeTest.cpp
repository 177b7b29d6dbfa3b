// The turbulence node: defaults and copying with its table.
#include <gtest/gtest.h>

#include "ITurbulenceNode.h"
#include "ShaderNodeFixture.h"

using namespace TdOrv;

namespace {

using TurbulenceNode = OrvTest::ShaderNodeFixture;

// Creates the node through the material's factory, checks that a new one is zeroed and has an
// empty table, then changes it, gives it a leaf child and sends it through the fixture's material
// copy. The later checks read the copy, so they hold only if amplitude, size, table and child were
// carried over.
TEST_F(TurbulenceNode, DefaultsAndCopy) {
  TOrvRef<ITCENode> handle = make(eTurbulenceNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eTurbulenceNode);
  ITurbulenceNode* turbulence = handle->asTurbulenceNode();
  ASSERT_NE(turbulence, nullptr);
  EXPECT_EQ(turbulence->getSize(), 0);
  for (const COrvVector* v : {turbulence->getOrigin(), turbulence->getAmplitude(), turbulence->getDirection()})
    EXPECT_TRUE(v->x == 0 && v->y == 0 && v->z == 0);
  EXPECT_EQ(turbulence->getTable()->getSize(), 0);

  turbulence->setAmplitude({1, 2, 3});
  turbulence->setSize(-2.5);
  turbulence->getTable()->setSize(3);
  // Index 2 is the last of the three entries, so a copy with a shortened table would show here.
  turbulence->getTable()->setValue(2, 9.0f);
  TOrvRef<ITCENode> leaf = make(eLeafNode);
  handle->addChild(leaf.get());
  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  ITurbulenceNode* copy = top->asTurbulenceNode();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getAmplitude()->z, 3);
  EXPECT_EQ(copy->getSize(), -2.5);
  ASSERT_EQ(copy->getTable()->getSize(), 3);
  EXPECT_EQ(copy->getTable()->getValue(2), 9.0f);
  EXPECT_EQ(top->getNbChildren(), 1);
}

} // namespace
