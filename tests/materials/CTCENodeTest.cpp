// The shader node base: child slots, counted lifetimes, parent links, handles,
// message reports through the material, and the failures of the deep copy.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "CNodeFactory.h"
#include "COrvR.h"
#include "CProperty.h"
#include "CTCENode.h"
#include "CTable.h"
#include "ErrorText.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// A node of no kind that counts its destructions.
class ProbeNode : public CTCENode {
public:
  // The parent is passed on as a link only. The node is not added to the parent's children, so a
  // test has to attach it itself.
  ProbeNode(ITCENode* parent, int* destroyed) : CTCENode(parent), mDestroyed(destroyed) {}
  // The counter lies outside the node so that it can be read after the node is gone, and it must
  // outlive the node.
  ~ProbeNode() override { ++*mDestroyed; }
  // Makes the base class count readable for the tests. A new node starts at 0, and its first
  // handle or parent brings it to 1.
  int count() const { return refCount(); }

  // Claims to be a custom node while asCustomNode answers null. The deep copy test uses this
  // mismatch.
  ENodeType getType() const override { return eCustomNode; }
  IRootNode* asRootNode() override { return nullptr; }
  IChessNode* asChessNode() override { return nullptr; }
  IMappingNode* asMappingNode() override { return nullptr; }
  ITurbulenceNode* asTurbulenceNode() override { return nullptr; }
  ILeafNode* asLeafNode() override { return nullptr; }
  IFresnelNode* asFresnelNode() override { return nullptr; }
  IGlazingNode* asGlazingNode() override { return nullptr; }
  ICustomNode* asCustomNode() override { return nullptr; }

private:
  int* mDestroyed;
};

using OrvTest::errorOf;

TEST(TCENode, ChildSlots) {
  int destroyed = 0;
  TOrvRef<ITCENode> parent(new ProbeNode(nullptr, &destroyed));
  ProbeNode* a = new ProbeNode(parent.get(), &destroyed);
  ProbeNode* b = new ProbeNode(parent.get(), &destroyed);
  // Keeps b alive while it is put into and taken out of slots, so its count can still be read
  // after the parent lets go.
  TOrvRef<ITCENode> holdB(b);

  parent->setChild(0, a);  // on a node without children: appends
  ASSERT_EQ(parent->getNbChildren(), 1);
  EXPECT_EQ(parent->getChild(0), a);
  EXPECT_EQ(a->count(), 1);

  parent->setChild(2, b);  // above the count: nothing
  EXPECT_EQ(parent->getNbChildren(), 1);
  EXPECT_EQ(b->count(), 1);
  EXPECT_EQ(parent->getChild(1), nullptr);
  EXPECT_EQ(static_cast<const ITCENode&>(*parent).getChild(7), nullptr);

  parent->addChild(nullptr);  // an empty entry
  ASSERT_EQ(parent->getNbChildren(), 2);
  EXPECT_EQ(parent->getChild(1), nullptr);

  parent->setChild(0, b);  // replaces and releases the old child
  EXPECT_EQ(destroyed, 1) << "a was held only by the parent";
  // One reference is the handle's and one the parent's.
  EXPECT_EQ(b->count(), 2);

  parent->setChild(0, b);  // the same node again keeps its count
  EXPECT_EQ(b->count(), 2);

  parent->removeChild(5);
  EXPECT_EQ(parent->getNbChildren(), 2);
  // The slots were b and an empty entry. Removing the first leaves the empty entry at index 0.
  parent->removeChild(0);  // later children move up
  ASSERT_EQ(parent->getNbChildren(), 1);
  EXPECT_EQ(parent->getChild(0), nullptr);
  EXPECT_EQ(b->count(), 1);
  EXPECT_EQ(b->getParent(), parent.get()) << "removing does not clear the parent link";
  EXPECT_EQ(destroyed, 1);
}

TEST(TCENode, CountedLifetimes) {
  int destroyed = 0;
  {
    TOrvRef<ITCENode> lone(new ProbeNode(nullptr, &destroyed));
  }
  EXPECT_EQ(destroyed, 1) << "a node never attached dies with its handle";

  TOrvRef<ITCENode> parent(new ProbeNode(nullptr, &destroyed));
  // Held by no handle and no parent, so its count stays 0 and it has to be deleted by hand below.
  ProbeNode* other = new ProbeNode(nullptr, &destroyed);
  {
    TOrvRef<ITCENode> child(new ProbeNode(other, &destroyed));
    parent->addChild(child.get());
    EXPECT_EQ(child->getParent(), other) << "attaching keeps the creation parent";
  }
  EXPECT_EQ(destroyed, 1) << "attached, it lives while the parent holds it";
  parent->removeChild(0);
  EXPECT_EQ(destroyed, 2) << "removing the only child destroys it";
  // The child that linked to this node is already gone. This adds a third destruction, so the
  // counter is set back before the next part.
  delete other;
  destroyed = 0;

  TOrvRef<ITCENode> survivor(new ProbeNode(nullptr, &destroyed));
  survivor->setParent(parent.get());
  parent->addChild(survivor.get());
  parent->addChild(new ProbeNode(parent.get(), &destroyed));
  // Dropping the last handle destroys the parent, which releases both children. The unheld one
  // dies with it, giving 2, while the survivor's own handle keeps it alive.
  parent.reset();
  EXPECT_EQ(destroyed, 2) << "the parent and its only-held child";
  // Without this the surviving node would point at freed memory.
  EXPECT_EQ(survivor->getParent(), nullptr) << "a child that outlives its parent loses the link";
}

TEST(TCENode, HandlesCountTheirTarget) {
  int destroyed = 0;
  ProbeNode* node = new ProbeNode(nullptr, &destroyed);
  TOrvRef<ITCENode> first(node);
  TOrvRef<ITCENode> copy(first);
  EXPECT_EQ(node->count(), 2);
  TOrvRef<ITCENode> moved(std::move(copy));
  // A move passes the reference on, so the source handle ends up empty and the count stays at 2.
  EXPECT_FALSE(copy);
  EXPECT_EQ(node->count(), 2);
  moved = first;  // self-target assignment keeps one count each
  EXPECT_EQ(node->count(), 2);
  // Assigning an empty handle gives up one reference, and the reset after it gives up the last,
  // which destroys the node.
  moved = TOrvRef<ITCENode>();
  first.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(TCENode, IdAndUIValue) {
  int destroyed = 0;
  TOrvRef<ITCENode> node(new ProbeNode(nullptr, &destroyed));
  const COrvUUID zero{};
  EXPECT_EQ(std::memcmp(node->getId(), &zero, sizeof zero), 0);
  EXPECT_EQ(node->getUIValue(), 0);
  COrvUUID id{};
  id.data1 = 0x12345678;
  node->setId(id);
  node->setUIValue(-4);
  EXPECT_EQ(node->getId()->data1, 0x12345678u);
  EXPECT_EQ(node->getUIValue(), -4);
  EXPECT_EQ(node->asReservedNode1(), nullptr);
  EXPECT_EQ(node->asReservedNode4(), nullptr);
}

TEST(TCENode, ReportsThroughTheMaterialsDocument) {
  RecordingFeedback feedback;
  COrvMgr* document = COrvMgr::createDocument(&feedback);
  ASSERT_NE(document, nullptr);
  COrvProperty* material = document->getProperties()->newOrvObject(-1);
  ASSERT_NE(material, nullptr);
  ITCENode* root = material->getTCE()->getRootNode()->getTCENode();

  int destroyed = 0;
  // The report climbs the parent links from deep to middle to the root, then goes through the
  // material to its document.
  ProbeNode* middle = new ProbeNode(root, &destroyed);
  root->addChild(middle);
  ProbeNode* deep = new ProbeNode(middle, &destroyed);
  middle->addChild(deep);
  deep->reportNodeMessage("value rejected");
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"value rejected"});

  // Lives on the stack and is given to no handle, so counting cannot delete it. With no parent the
  // climb ends before a root, and the report throws instead of being dropped.
  ProbeNode orphan(nullptr, &destroyed);
  EXPECT_EQ(errorOf([&] { orphan.reportNodeMessage("lost"); }), "Root node is NULL (pointer is NULL)");
  EXPECT_EQ(feedback.messages.size(), 1u);

  // A material outside any document: the root is reached, the document is not.
  CProperty detached(nullptr);
  ProbeNode under(detached.rootNode(), &destroyed);
  EXPECT_EQ(errorOf([&] { under.reportNodeMessage("lost"); }), "Document is NULL (pointer is NULL)");
  // Released before the two stack nodes leave scope, so the 2 counts just middle and deep.
  document->release();
  EXPECT_EQ(destroyed, 2) << "the document's material released its tree";
}

TEST(TCENode, DeepCopyFailures) {
  int destroyed = 0;
  EXPECT_EQ(errorOf([] { CNodeFactory::clone(nullptr, nullptr); }), "Node is NULL");
  CProperty material(nullptr);
  // A root node is refused as well, since it belongs inside a material and the factory cannot make
  // one.
  EXPECT_EQ(errorOf([&] { CNodeFactory::clone(material.rootNode(), nullptr); }), "Node is unknown");
  // Its type says custom node but the cast gives null, so the factory has nothing to copy from and
  // throws.
  TOrvRef<ITCENode> kindless(new ProbeNode(nullptr, &destroyed));
  EXPECT_EQ(errorOf([&] { CNodeFactory::clone(kindless.get(), nullptr); }), "Node is unknown");
  EXPECT_EQ(errorOf([] { CNodeFactory::create(eRootNode, nullptr); }), "Node is unknown");
  EXPECT_EQ(errorOf([] { CNodeFactory::create(static_cast<ENodeType>(8), nullptr); }), "Node is unknown");
}

TEST(TCENode, ShapeOfEachKind) {
  // Indexed by node kind. Kind 1 takes two children, kind 4 takes none, and the last kind answers
  // -1 in place of a count.
  const int expected[] = {1, 2, 1, 1, 0, 1, 1, -1};
  for (int kind = 0; kind < 8; ++kind)
    EXPECT_EQ(CNodeFactory::shapeChildren(static_cast<ENodeType>(kind)), expected[kind]) << kind;
}

TEST(Table, ResizeKeepsTheFirstValues) {
  CTable table;
  table.setSize(1);
  table.setValue(0, 0.5f);
  // Growing from 1 to 3 keeps the 0.5 and fills the new places with 0.
  table.setSize(3);
  ASSERT_EQ(table.getSize(), 3);
  EXPECT_EQ(table.getValue(0), 0.5f);
  EXPECT_EQ(table.getValue(1), 0.0f);
  EXPECT_EQ(table.getValue(2), 0.0f);
  // An index outside the table reads as 0 and does not fail, so a caller cannot tell it from a
  // stored 0 without checking the size.
  EXPECT_EQ(table.getValue(-1), 0.0f);
  EXPECT_EQ(table.getValue(3), 0.0f);
  // Setting the same size again must not clear the values.
  table.setSize(3);
  EXPECT_EQ(table.getValue(0), 0.5f);
  table.setSize(0);
  EXPECT_EQ(table.getSize(), 0);
  // Index 0 is now outside the table, so the old 0.5 may not show through.
  EXPECT_EQ(table.getValue(0), 0.0f);
}

} // namespace
