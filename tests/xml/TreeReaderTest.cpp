// Building trees from documents, and the CDATA reader.
#include <gtest/gtest.h>

#include <memory>

#include "CXMLTreeReader.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::CStringReadStream;
using XmlTest::ErrorOf;

namespace {

// The caller owns the tree, which stays usable after the reader and stream used here are gone. The
// CDATA reader is only borrowed.
std::unique_ptr<XCXMLTree> ReadTree(const std::string& text, IXMLCDataReader* cdata = nullptr) {
  CXMLTreeReader reader(cdata);
  CStringReadStream stream(text);
  return std::unique_ptr<XCXMLTree>(reader.Read(&stream));
}

// Keeps each section's first bytes in a provider of the element.
class CKeepingReader : public IXMLCDataReader {
public:
  bool ReadCData(XIXMLElement* element, CXMLReadStream* stream) override {
    mElements.push_back(element->GetName());
    // Runs before the section is read and before a provider exists, so an action that throws
    // leaves the element without one.
    if (mAction) mAction();
    char buffer[64];
    // Makes a single read, so whatever lies beyond mLimit is left for the parser to skip. mLimit
    // may not exceed the 64 bytes of the buffer.
    int count = stream->Read(buffer, mLimit);
    element->AddData(new XmlTest::CTextProvider(std::string(buffer, static_cast<size_t>(count)), &mAlive));
    return mResult;
  }
  std::vector<std::string> mElements;
  std::function<void()> mAction;
  int mLimit = 64;
  bool mResult = true;
  // Number of providers not yet destroyed. They hold its address, so this object has to outlive
  // the trees read with it.
  int mAlive = 0;
};

} // namespace

TEST(TreeReader, NodesAroundTheTopElementGoToTheRoot) {
  auto tree = ReadTree(
      "<?xml version=\"1.0\"?>\n<!--c-->\n<!DOCTYPE top SYSTEM 's'>\n"
      "<top a='1' b=\"2\"><x>t</x><x/><!--in--></top>\n<!--after--><?pi z?>\n");
  XIXMLElement* root = tree->GetRoot();
  XIXMLNode* n = root->GetFirstChild();
  ASSERT_NE(n->AsPI(), nullptr);
  EXPECT_STREQ(n->AsPI()->GetTarget(), "xml");
  EXPECT_STREQ(n->AsPI()->GetData(), "version=\"1.0\"");
  n = n->GetNext();
  ASSERT_NE(n->AsComment(), nullptr);
  EXPECT_STREQ(n->AsComment()->GetText(), "c");
  n = n->GetNext();
  ASSERT_NE(n->AsDocType(), nullptr);
  // Names are compared as pointers: GetKey returns the same pointer for the same name within a
  // tree, which also lets the lookups below take keys.
  EXPECT_EQ(n->AsDocType()->GetName(), root->GetKey("top"));
  EXPECT_EQ(n->AsDocType()->GetPublicId(), nullptr);
  EXPECT_STREQ(n->AsDocType()->GetSystemId(), "s");
  EXPECT_STREQ(n->AsDocType()->GetSubset(), "");
  n = n->GetNext();
  XIXMLElement* top = n->AsElement();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetName(), root->GetKey("top"));
  EXPECT_STREQ(top->FindAttribute(root->GetKey("b"))->GetValue(), "2");
  // Only elements are counted; the comment inside is a child but not one of the two.
  EXPECT_EQ(top->CountElements(), 2);
  XIXMLElement* x = top->GetFirstElement();
  EXPECT_STREQ(x->GetData()->GetText(), "t");
  EXPECT_EQ(x->GetNextSameName()->GetName(), x->GetName());  // interned once
  // The index starts at 0, so this is the second `<x/>`, which has no text and therefore no data
  // node.
  EXPECT_EQ(top->GetElement(1)->GetData(), nullptr);
  n = n->GetNext();
  EXPECT_STREQ(n->AsComment()->GetText(), "after");
  n = n->GetNext();
  EXPECT_STREQ(n->AsPI()->GetTarget(), "pi");
  EXPECT_EQ(n->GetNext(), nullptr);
  EXPECT_EQ(root->GetFirstElement(), top);
}

TEST(TreeReader, TextRules) {
  auto tree = ReadTree("<a>  x  </a>");
  EXPECT_STREQ(tree->GetRoot()->GetFirstElement()->GetData()->GetText(), "x  ");
  // The limit holds for the whole element, so texts on both sides of a child also count as two.
  EXPECT_EQ(ErrorOf([] { ReadTree("<a>  x  <b/>y</a>"); }), "Only one data node for an element");
  EXPECT_EQ(ErrorOf([] { ReadTree("<a>x<![CDATA[y]]></a>"); }), "Only one data node for an element");
  // A text that a NUL byte cuts to nothing is no text: the element is
  // written as before, and so again after reading that.
  const char cut[] = "<a><b/>\t\0x\n<c/></a>";
  // The length is passed because construction from the bare pointer would stop at the inner NUL.
  // The -1 drops only the terminator of the literal. The leading tab is skipped as whitespace, so
  // the text starts at the NUL and is empty as a C string.
  tree = ReadTree(std::string(cut, sizeof cut - 1));
  EXPECT_EQ(tree->GetRoot()->GetFirstElement()->GetData(), nullptr);
  const std::string written = XmlTest::WriteElement(tree->GetRoot());
  EXPECT_EQ(written, "<a>\n\t<b/>\n\t<c/>\n</a>\n");
  // The temporary tree lives until the end of the full expression, so its root is still valid
  // while it is written.
  EXPECT_EQ(XmlTest::WriteElement(ReadTree(written)->GetRoot()), written);
  // Without a CDATA reader a section becomes text.
  tree = ReadTree("<a><![CDATA[<&>]]></a>");
  EXPECT_STREQ(tree->GetRoot()->GetFirstElement()->GetData()->GetText(), "<&>");
}

TEST(TreeReader, CDataGoesToTheReaderWithItsElement) {
  CKeepingReader cdata;
  // Three bytes of "1 2 3 4" are "1 2". The rest must be skipped for the Image section to be
  // found, and only the kept part is written back.
  cdata.mLimit = 3;
  {
    auto tree = ReadTree("<r><Points><![CDATA[1 2 3 4]]></Points><Image><![CDATA[ff]]></Image></r>", &cdata);
    EXPECT_EQ(cdata.mElements, (std::vector<std::string>{"Points", "Image"}));
    EXPECT_EQ(cdata.mAlive, 2);
    XIXMLElement* points = tree->GetRoot()->GetFirstElement()->GetFirstElement();
    XmlTest::CStringWriteStream out;
    points->Write(&out);
    EXPECT_EQ(out.mText, "<Points><![CDATA[1 2]]>\n</Points>");
  }
  // The tree went out of scope with the block and took both providers with it.
  EXPECT_EQ(cdata.mAlive, 0);

  // A false result fails the read after the provider was attached, so the count of 0 below depends
  // on the unfinished tree being destroyed.
  cdata.mResult = false;
  EXPECT_EQ(ErrorOf([&] { ReadTree("<r><![CDATA[x]]></r>", &cdata); }), "exception");
  cdata.mResult = true;
  cdata.mAction = [] { throw std::runtime_error("CData block unknow"); };
  EXPECT_EQ(ErrorOf([&] { ReadTree("<r><![CDATA[x]]></r>", &cdata); }), "CData block unknow");
  EXPECT_EQ(cdata.mAlive, 0);  // partial trees are destroyed
}

TEST(TreeReader, ReadDuringAReadIsRefusedAndReaderIsReusable) {
  CKeepingReader cdata;
  CXMLTreeReader reader(&cdata);
  std::string inner;
  cdata.mAction = [&] {
    CStringReadStream other("<x/>");
    // The nested call must throw before it touches the outer read. The delete would free a tree if
    // one were returned after all.
    inner = ErrorOf([&] { delete reader.Read(&other); });
  };
  CStringReadStream stream("<r><![CDATA[x]]></r>");
  std::unique_ptr<XCXMLTree> tree(reader.Read(&stream));
  EXPECT_EQ(inner, "exception");
  ASSERT_NE(tree->GetRoot()->GetFirstElement()->GetData(), nullptr);

  // The action has to go, or later sections would start a nested read again.
  cdata.mAction = nullptr;
  // End tag names are not compared, so `</r>` closes the inner element and the outer one is still
  // open when the input ends.
  CStringReadStream bad("<r><unclosed></r>");
  EXPECT_EQ(ErrorOf([&] { delete reader.Read(&bad); }), "exception");
  CStringReadStream good("<ok/>");
  // The same reader must work after that failure. The earlier tree is freed only once the new one
  // has been read.
  tree.reset(reader.Read(&good));
  EXPECT_STREQ(tree->GetRoot()->GetFirstElement()->GetName(), "ok");
}
