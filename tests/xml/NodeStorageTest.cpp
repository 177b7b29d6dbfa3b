// How nodes and their texts are stored: values short and long (kept in the
// node or on the heap) read and write the same, a value may be set from
// itself, and nodes may be freed on another thread or outlive the tree they
// were made in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "CXMLTreeReader.h"
#include "XCXMLTree.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;

namespace {

std::string Text(size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

std::string Written(XIXMLElement* element) {
  XmlTest::CStringWriteStream out;
  element->Write(&out);
  return out.mText;
}

// Lengths on both sides of the room kept in the node.
class ValueLength : public ::testing::TestWithParam<size_t> {};

TEST_P(ValueLength, AttributeValuesAndTextsKeepTheirBytes) {
  const std::string value = Text(GetParam());
  XCXMLTree tree;
  XIXMLElement* e = tree.GetRoot()->AddElement(tree.GetRoot()->GetKey("e"));
  XIXMLAttribute* a = e->AddAttribute(e->GetKey("v"), value.c_str());
  XIXMLData* d = e->AddData(value.c_str());
  EXPECT_EQ(a->GetValue(), value);
  EXPECT_EQ(d->GetText(), value);
  EXPECT_EQ(Written(e), "<e v=\"" + value + "\">" + value + "</e>");
  // From a part of itself, then back to long.
  if (!value.empty()) {
    a->SetValue(a->GetValue() + 1);
    d->SetText(d->GetText() + 1);
    EXPECT_EQ(a->GetValue(), value.substr(1));
    EXPECT_EQ(d->GetText(), value.substr(1));
  }
  const std::string longer = value + Text(40);
  a->SetValue(longer.c_str());
  d->SetText(longer.c_str());
  EXPECT_EQ(a->GetValue(), longer);
  EXPECT_EQ(d->GetText(), longer);
  a->SetValue(nullptr);
  EXPECT_STREQ(a->GetValue(), "");
  // The same bytes when read back.
  e->RemoveAttribute(a);
  a->Delete();
  e->AddAttribute(e->GetKey("w"), value.c_str());
  std::string document = Written(tree.GetRoot());
  CXMLTreeReader reader;
  XmlTest::CStringReadStream in(document);
  std::unique_ptr<XCXMLTree> read(reader.Read(&in));
  EXPECT_EQ(Written(read->GetRoot()), document);
}

std::string LengthName(const ::testing::TestParamInfo<size_t>& info) { return "Length" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(NodeStorage, ValueLength, ::testing::Values(0, 1, 22, 23, 24, 25, 31, 32, 33, 100),
                         LengthName);

TEST(NodeStorage, ATreeMadeOnOneThreadIsFreedOnAnother) {
  // In the writer's own layout, so that the bytes written back are the same.
  std::string document = "<r>";
  for (int i = 0; i < 5000; ++i) document += "\n\t<n a=\"" + std::to_string(i) + "\">t" + std::to_string(i) + "</n>";
  document += "\n</r>";
  for (int round = 0; round < 3; ++round) {
    CXMLTreeReader reader;
    XmlTest::CStringReadStream in(document);
    std::unique_ptr<XCXMLTree> tree(reader.Read(&in));
    EXPECT_TRUE(Written(tree->GetRoot()->GetFirstElement()) == document);
    std::thread([&tree] { tree.reset(); }).join();
    EXPECT_EQ(tree, nullptr);
  }
  // And the other way round.
  std::unique_ptr<XCXMLTree> made;
  std::thread([&] {
    CXMLTreeReader reader;
    XmlTest::CStringReadStream in(document);
    made.reset(reader.Read(&in));
  }).join();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(Written(made->GetRoot()->GetFirstElement()) == document);
}

TEST(NodeStorage, ANodeMovedToAnotherTreeOutlivesItsFirstTree) {
  XCXMLTree target;
  XIXMLElement* holder = target.GetRoot()->AddElement(target.GetRoot()->GetKey("holder"));
  {
    XCXMLTree first;
    XIXMLNode* comment = first.GetRoot()->AddComment("moved")->AsNode();
    first.GetRoot()->AddComment("stays");
    comment->SetParent(holder);
  }
  EXPECT_EQ(Written(holder), "<holder>\n\t<!--moved-->\n</holder>");
}

} // namespace
