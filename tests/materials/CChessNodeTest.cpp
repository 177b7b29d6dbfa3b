// The chess node: defaults, copying of fields, tables and both children.
#include <gtest/gtest.h>

#include "IChessNode.h"
#include "ShaderNodeFixture.h"

using namespace TdOrv;

namespace {

using ChessNode = OrvTest::ShaderNodeFixture;

TEST_F(ChessNode, Defaults) {
  TOrvRef<ITCENode> handle = make(eChessNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eChessNode);
  IChessNode* chess = handle->asChessNode();
  ASSERT_NE(chess, nullptr);
  EXPECT_EQ(chess->getGeometry(), eChessCube);
  EXPECT_FALSE(chess->getChecker());
  EXPECT_FALSE(chess->getSmooth());
  // These six vectors start at zero, so a node has no usable axes or size until the caller sets
  // them.
  for (const COrvVector* v : {chess->getOrigin(), chess->getXAxis(), chess->getYAxis(), chess->getZAxis(),
                              chess->getSize(), chess->getProportion()})
    EXPECT_TRUE(v->x == 0 && v->y == 0 && v->z == 0);
  EXPECT_EQ(chess->getTable1()->getSize(), 0);
  EXPECT_EQ(chess->getTable2()->getSize(), 0);
  EXPECT_EQ(chess->getTable3()->getSize(), 0);
  // The tables must be separate objects, or filling one would change another.
  EXPECT_NE(chess->getTable1(), chess->getTable2());
  chess->setGeometry(-4);
  EXPECT_EQ(chess->getGeometry(), -4) << "any int is stored";
}

TEST_F(ChessNode, CopyTakesFieldsTablesAndBothChildren) {
  TOrvRef<ITCENode> handle = make(eChessNode);
  IChessNode* chess = handle->asChessNode();
  chess->setYAxis({0, 1, 0});
  chess->setZAxis({0, 0, 1});
  chess->setProportion({2, 3, 4});
  chess->setChecker(true);
  chess->setGeometry(eChessSphere);
  chess->getTable1()->setSize(2);
  chess->getTable1()->setValue(0, 0.5f);
  chess->getTable1()->setValue(1, -1.25f);
  // The tables get sizes 2, 0 and 5, so a copy that mixed them up or skipped one would show in the
  // size checks below.
  chess->getTable3()->setSize(5);
  // Stores 0.5, 1.5 up to 4.5. A float holds these exactly, so the copy can be compared with plain
  // equality.
  for (int i = 0; i < 5; ++i) chess->getTable3()->setValue(i, static_cast<float>(i) + 0.5f);
  TOrvRef<ITCENode> first = make(eLeafNode);
  TOrvRef<ITCENode> second = make(eFresnelNode);
  TOrvRef<ITCENode> under = make(eLeafNode);
  // The Fresnel child gets a child of its own, which shows that the copy goes down the whole tree
  // and not just one level.
  second->addChild(under.get());
  handle->addChild(first.get());
  // Two children are attached because copying a chess node with only one fails, as the last test
  // checks. Their types differ so that a swapped order is noticed.
  handle->addChild(second.get());

  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  IChessNode* copy = top->asChessNode();
  ASSERT_NE(copy, nullptr);
  // Without this check, handing back the source node itself would satisfy the value comparisons
  // that follow.
  ASSERT_NE(copy, chess);
  EXPECT_EQ(copy->getYAxis()->y, 1);
  EXPECT_EQ(copy->getZAxis()->z, 1);
  EXPECT_EQ(copy->getProportion()->z, 4);
  EXPECT_TRUE(copy->getChecker());
  EXPECT_EQ(copy->getGeometry(), eChessSphere);
  ASSERT_EQ(copy->getTable1()->getSize(), 2);
  EXPECT_EQ(copy->getTable1()->getValue(0), 0.5f);
  EXPECT_EQ(copy->getTable1()->getValue(1), -1.25f);
  EXPECT_EQ(copy->getTable2()->getSize(), 0);
  ASSERT_EQ(copy->getTable3()->getSize(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(copy->getTable3()->getValue(i), static_cast<float>(i) + 0.5f);
  EXPECT_NE(copy->getTable1(), chess->getTable1()) << "tables are copied by value";
  ASSERT_EQ(top->getNbChildren(), 2);
  EXPECT_NE(top->getChild(0)->asLeafNode(), nullptr) << "child order kept";
  EXPECT_NE(top->getChild(1)->asFresnelNode(), nullptr);
  EXPECT_EQ(top->getChild(1)->getNbChildren(), 1);
  // A successful copy leaves the feedback empty, while a refused one reports a message.
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(ChessNode, CopyWithOneChildFails) {
  TOrvRef<ITCENode> handle = make(eChessNode);
  TOrvRef<ITCENode> first = make(eLeafNode);
  handle->addChild(first.get());
  // With one child missing the copy gives null as a whole, not a chess node with a gap, and the
  // failure is reported through the feedback.
  EXPECT_EQ(copyThroughMaterial(handle.get()), nullptr);
  EXPECT_TRUE(feedback.has("Can load property from another property"));
}

} // namespace
