// Panorama nodes: defaults in either axis order, silent clipping, the vector
// getters, the embedded view information, copying, and persistence refused.
#include <gtest/gtest.h>

#include <cmath>

#include "COrvR.h"
#include "CVRPanorama.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Tests run on one new node in the first panorama of a document opened for a chosen revision.
// SetUp opens revision 20, and a test that needs another one releases the document and calls open
// again, which replaces both pointers. The revision decides which axis carries the node's default
// position and direction. The setters clip without a message, and the vector getters fill a
// variable supplied by the caller.
struct NodeFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = nullptr;
  IOrvPanoNode* node = nullptr;

  // Overwrites doc without releasing it, so a caller that already has a document must release it
  // first. A fatal assertion here leaves only this function, not the test that called it.
  void open(int revision) {
    doc = COrvMgr::createDocument(&feedback, nullptr, static_cast<EVersionORV>(revision));
    ASSERT_NE(doc, nullptr);
    node = doc->getPanoramas()->getOrvObject(0)->getPanoNodes()->newOrvObject(-1);
    ASSERT_NE(node, nullptr);
  }
  void SetUp() override { open(20); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

void expectVector(const COrvVector& v, double x, double y, double z) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
}

} // namespace

TEST_F(NodeFixture, NewNodeDefaults) {
  EXPECT_STREQ(node->getName(), "Panorama 0");
  EXPECT_EQ(node->getViewFlags(), 35);
  EXPECT_EQ(node->getFocal(), 103.358887);
  EXPECT_EQ(node->getZoom(), 0.6);
  EXPECT_EQ(node->getVerticalPan(), 0.0);
  EXPECT_EQ(node->getNbLinks(), 0);
  // Its view information is a fresh record showing the default light group.
  ASSERT_NE(node->getViewInfo(), nullptr);
  EXPECT_EQ(node->getViewInfo()->getLightsGroups()->getNbObjects(), 1);
  EXPECT_FALSE(node->getViewInfo()->getLocked());
  EXPECT_TRUE(feedback.messages.empty());
}

// Rebuilds the document for each revision, because the defaults are fixed when the node is
// created.
TEST_F(NodeFixture, PositionAndDirectionFollowTheAxisOrder) {
  struct Case {
    int revision;
    COrvVector position, direction;
  };
  // The order changes between revisions 7 and 8: from 8 on, the distance of -200 and the direction
  // of 1 lie on y, and at 7 they lie on z. Revision 20 confirms that later ones follow 8.
  const Case cases[] = {{20, {0, -200, 0}, {0, 1, 0}}, {8, {0, -200, 0}, {0, 1, 0}}, {7, {0, 0, -200}, {0, 0, 1}}};
  for (const Case& c : cases) {
    doc->release();
    // Keeps no pointer to the released document, which TearDown would otherwise release a second
    // time.
    doc = nullptr;
    open(c.revision);
    SCOPED_TRACE(c.revision);
    // Filled with 9 so that a getter that leaves the variable untouched fails the comparison.
    COrvVector got{9, 9, 9};
    expectVector(*node->getPosition(&got), c.position.x, c.position.y, c.position.z);
    expectVector(*node->getDirection(&got), c.direction.x, c.direction.y, c.direction.z);
  }
}

TEST_F(NodeFixture, VectorGettersCopyIntoTheCallersVariable) {
  node->setPosition(COrvVector{1, 2, 3});
  node->setDirection(COrvVector{0, 0, -1});
  COrvVector position{}, direction{};
  EXPECT_EQ(node->getPosition(&position), &position);
  EXPECT_EQ(node->getDirection(&direction), &direction);
  expectVector(position, 1, 2, 3);
  expectVector(direction, 0, 0, -1);
  // A null destination is accepted and returned as null.
  EXPECT_EQ(node->getPosition(nullptr), nullptr);
  EXPECT_EQ(node->getDirection(nullptr), nullptr);
}

TEST_F(NodeFixture, SettersClipSilently) {
  struct Case {
    void (IOrvPanoNode::*set)(double);
    double (IOrvPanoNode::*get)() const;
    double given, stored;
  };
  // Not-a-number is false in every ordered comparison, so a plain check against both limits would
  // let it through. The focal setter is expected to turn it into the lower limit of 1.
  const double nan = std::nan("");
  // Focal is kept within 1 to 180, zoom within 0 to 1 and vertical pan within -1 to 1. Each has a
  // value below, above and inside its range: focal 0.5 becomes 1, 200 becomes 180 and 45 stays.
  const Case cases[] = {
      {&IOrvPanoNode::setFocal, &IOrvPanoNode::getFocal, 0.5, 1},
      {&IOrvPanoNode::setFocal, &IOrvPanoNode::getFocal, 200, 180},
      {&IOrvPanoNode::setFocal, &IOrvPanoNode::getFocal, 45, 45},
      {&IOrvPanoNode::setFocal, &IOrvPanoNode::getFocal, nan, 1},
      {&IOrvPanoNode::setZoom, &IOrvPanoNode::getZoom, -0.1, 0},
      {&IOrvPanoNode::setZoom, &IOrvPanoNode::getZoom, 1.5, 1},
      {&IOrvPanoNode::setZoom, &IOrvPanoNode::getZoom, 0.3, 0.3},
      {&IOrvPanoNode::setVerticalPan, &IOrvPanoNode::getVerticalPan, -2, -1},
      {&IOrvPanoNode::setVerticalPan, &IOrvPanoNode::getVerticalPan, 2, 1},
      {&IOrvPanoNode::setVerticalPan, &IOrvPanoNode::getVerticalPan, -0.5, -0.5},
  };
  for (const Case& c : cases) {
    (node->*c.set)(c.given);
    EXPECT_EQ((node->*c.get)(), c.stored) << c.given;
  }
  EXPECT_TRUE(feedback.messages.empty());
}

// The values differ from a new node's defaults and lie inside the clipping limits, so each
// comparison shows the copy alone.
TEST_F(NodeFixture, CopyTakesEveryValueAndTheViewInformation) {
  node->setName("Hall");
  node->setPosition(COrvVector{1, 2, 3});
  node->setDirection(COrvVector{4, 5, 6});
  node->setViewFlags(7);
  node->setFocal(50);
  node->setZoom(0.2);
  node->setVerticalPan(-0.4);
  node->setNbLinks(3);
  node->getViewInfo()->setLocked(true);
  node->getViewInfo()->setHeliodonName("Sun");

  IOrvPanoNode* other = doc->getPanoramas()->getOrvObject(0)->getPanoNodes()->newOrvObject(-1);
  // copyFrom is declared on the concrete class, so the interface pointers are downcast first.
  static_cast<CVRPanorama*>(other)->copyFrom(*static_cast<CVRPanorama*>(node));
  COrvVector v{};
  EXPECT_STREQ(other->getName(), "Hall");
  expectVector(*other->getPosition(&v), 1, 2, 3);
  expectVector(*other->getDirection(&v), 4, 5, 6);
  EXPECT_EQ(other->getViewFlags(), 7);
  EXPECT_EQ(other->getFocal(), 50);
  EXPECT_EQ(other->getZoom(), 0.2);
  EXPECT_EQ(other->getVerticalPan(), -0.4);
  EXPECT_EQ(other->getNbLinks(), 3);
  EXPECT_TRUE(other->getViewInfo()->getLocked());
  EXPECT_STREQ(other->getViewInfo()->getHeliodonName(), "Sun");
  // The contents of the view information are copied into the other node's own record. Sharing one
  // record would make a later change to either node show in both.
  EXPECT_NE(other->getViewInfo(), node->getViewInfo());
}

TEST_F(NodeFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(node->putInXML(nullptr), nullptr);
  EXPECT_FALSE(node->initWithXML(nullptr));
  // Both calls return normally with a failure value, and the texts appear in call order.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvPanoNode::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvPanoNode::initWithXML : exception (pointer is NULL)"}));
}
