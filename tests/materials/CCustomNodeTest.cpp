// The custom node: its opaque data, the class attribute, replacing the data
// and copying it with all children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ICustomNode.h"
#include "ShaderNodeFixture.h"
#include "XCXMLTree.h"

using namespace TdOrv;
using TandrelXML::XCXMLTree;
using TandrelXML::XIXMLElement;

namespace {

using CustomNode = OrvTest::ShaderNodeFixture;

// <Custom.Data Class="Marble" Seed="3"><Vein>blue</Vein></Custom.Data>, or a
// variant with another name or without the class.
XIXMLElement* buildData(XCXMLTree& tree, const char* name = "Custom.Data", bool withClass = true) {
  // New elements take their names as keys obtained from the tree's root. The result belongs to the
  // tree passed in, so the pointer is good only while that tree lives.
  auto* root = tree.GetRoot();
  XIXMLElement* data = root->AddElement(root->GetKey(name));
  // Class goes in before Seed because expectMarble finds Seed by position, as the second
  // attribute.
  if (withClass) data->AddAttribute(root->GetKey("Class"), "Marble");
  data->AddAttribute(root->GetKey("Seed"), "3");
  data->AddElement(root->GetKey("Vein"))->AddData("blue");
  return data;
}

// A failed ASSERT here leaves only this helper and not the calling test, which runs on with the
// failure recorded.
void expectMarble(XIXMLElement* data) {
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->GetName(), "Custom.Data");
  XIXMLElement* vein = data->GetFirstElement();
  ASSERT_NE(vein, nullptr);
  EXPECT_STREQ(vein->GetName(), "Vein");
  ASSERT_NE(vein->GetData(), nullptr);
  EXPECT_STREQ(vein->GetData()->GetText(), "blue");
  ASSERT_NE(data->GetFirstAttribute(), nullptr);
  ASSERT_NE(data->GetFirstAttribute()->GetNext(), nullptr);
  // Reads the second attribute, so the copy must keep attribute order as well as values. With
  // buildData's defaults this is Seed, "3".
  EXPECT_STREQ(data->GetFirstAttribute()->GetNext()->GetValue(), "3");
}

TEST_F(CustomNode, NewDataIsAnEmptyElementOfClassUnknown) {
  TOrvRef<ITCENode> handle = make(eCustomNode);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->getType(), eCustomNode);
  ICustomNode* custom = handle->asCustomNode();
  ASSERT_NE(custom, nullptr);
  EXPECT_STREQ(custom->getClass(), "Unknown");
  XIXMLElement* data = custom->getCustomData();
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->GetName(), "Custom.Data");
  // A new node has the data element and its class but no content, and setClass then changes the
  // class in place.
  EXPECT_EQ(data->GetFirstChild(), nullptr);
  custom->setClass("Wood");
  EXPECT_STREQ(custom->getClass(), "Wood");
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CustomNode, InitWithXMLCopiesAnAcceptedElement) {
  TOrvRef<ITCENode> handle = make(eCustomNode);
  ICustomNode* custom = handle->asCustomNode();
  {
    XCXMLTree tree;
    EXPECT_TRUE(custom->initWithXML(buildData(tree)));
  }  // the source tree is gone: the node holds its own copy
  EXPECT_STREQ(custom->getClass(), "Marble");
  expectMarble(custom->getCustomData());
  EXPECT_EQ(custom->getCustomData()->AsNode()->GetNext(), nullptr) << "the old data was replaced";
  // Here the source is the very element being replaced. The new copy has to be complete before the
  // old data is removed, or the source would vanish while being read.
  EXPECT_TRUE(custom->initWithXML(custom->getCustomData())) << "its own data may be given";
  expectMarble(custom->getCustomData());
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CustomNode, InitWithXMLRefusesOtherElements) {
  TOrvRef<ITCENode> handle = make(eCustomNode);
  ICustomNode* custom = handle->asCustomNode();
  XCXMLTree tree;
  // The three calls fail for different reasons: a wrong element name, a missing Class attribute
  // and a null pointer. Each reports the same message, so the list must hold it three times.
  EXPECT_FALSE(custom->initWithXML(buildData(tree, "Other.Data")));
  EXPECT_FALSE(custom->initWithXML(buildData(tree, "Custom.Data", false)));
  EXPECT_FALSE(custom->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>(3, "ICustomNode::initWithXML - invalid parameter"));
  // A refused element leaves the former data in place, so the class and the empty content are
  // still those of a new node.
  EXPECT_STREQ(custom->getClass(), "Unknown");
  EXPECT_EQ(custom->getCustomData()->GetFirstChild(), nullptr);
}

TEST_F(CustomNode, MissingClassIsAnIntegrityFailure) {
  TOrvRef<ITCENode> handle = make(eCustomNode);
  ICustomNode* custom = handle->asCustomNode();
  XIXMLElement* data = custom->getCustomData();
  // Class is the first attribute of new data, and deleting it through the exposed element breaks
  // the rule that the class is present. getClass then returns null, and setClass refuses instead
  // of adding the attribute again.
  data->GetFirstAttribute()->Delete();
  EXPECT_EQ(custom->getClass(), nullptr);
  custom->setClass("Stone");
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"ICustomNode::getClass - data integrity failed",
                                                        "ICustomNode::setClass - data integrity failed"}));
  EXPECT_EQ(data->GetFirstAttribute(), nullptr) << "setClass changed nothing";
}

TEST_F(CustomNode, CopyTakesTheDataAndEveryChild) {
  TOrvRef<ITCENode> handle = make(eCustomNode);
  ICustomNode* custom = handle->asCustomNode();
  XCXMLTree tree;
  ASSERT_TRUE(custom->initWithXML(buildData(tree)));
  TOrvRef<ITCENode> leaf = make(eLeafNode);
  TOrvRef<ITCENode> glazing = make(eGlazingNode);
  TOrvRef<ITCENode> under = make(eLeafNode);
  glazing->addChild(under.get());
  handle->addChild(leaf.get());
  handle->addChild(glazing.get());
  // The temporary handle is gone at the end of this statement, so the parent must hold its own
  // reference to the leaf. The count of three below depends on that.
  handle->addChild(make(eLeafNode).get());

  ITCENode* top = copyThroughMaterial(handle.get());
  ASSERT_NE(top, nullptr);
  ICustomNode* copy = top->asCustomNode();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, custom);
  // The copy needs its own element, since editing shared data through one node would alter the
  // other.
  EXPECT_NE(copy->getCustomData(), custom->getCustomData());
  EXPECT_STREQ(copy->getClass(), "Marble");
  expectMarble(copy->getCustomData());
  ASSERT_EQ(top->getNbChildren(), 3);
  // The glazing node sits between two leaves, so these type checks also prove that the order was
  // kept.
  EXPECT_NE(top->getChild(0)->asLeafNode(), nullptr);
  EXPECT_NE(top->getChild(1)->asGlazingNode(), nullptr);
  EXPECT_NE(top->getChild(2)->asLeafNode(), nullptr);
  EXPECT_TRUE(feedback.messages.empty());
}

} // namespace
