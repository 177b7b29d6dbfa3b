// The writer's exact layout.
#include <gtest/gtest.h>

#include "XCXMLTree.h"
#include "XCXMLWriter.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::ErrorOf;
using XmlTest::WriteElement;

namespace {

// Builds small trees, writes them into a string and compares every byte, so a changed tab, blank
// or line feed fails a test. Indentation follows the depth below the element on which Write was
// called. The root adds no tag of its own: it writes its children and ends with a line feed, while
// a single element writes none around itself. Text content suppresses the next line break, because
// added white space would change the document's data.
class WriterTest : public ::testing::Test {
protected:
  XIXMLElement* Add(XIXMLElement* parent, const char* name) { return parent->AddElement(parent->GetKey(name)); }
  XCXMLTree mTree;
  XIXMLElement* mRoot = mTree.GetRoot();
};

} // namespace

TEST_F(WriterTest, DocumentStartsWithoutLineBreakAndEndsWithOneLF) {
  // The XML declaration is an ordinary processing instruction, so a tree without this node is
  // written without a declaration.
  mRoot->AddPI("xml", "version=\"1.0\"");
  mRoot->AddPI("x", "y");
  XIXMLElement* a = Add(mRoot, "A");
  a->AddAttribute(a->GetKey("b"), "1");
  a->AddData("t<u");
  EXPECT_EQ(WriteElement(mRoot), "<?xml version=\"1.0\"?>\n<?x y?>\n<A b=\"1\">t&lt;u</A>\n");
}

TEST_F(WriterTest, TwoOrMoreAttributesStandOnTheirOwnLines) {
  XIXMLElement* r = Add(mRoot, "r");
  XIXMLElement* e = Add(r, "e");
  e->AddAttribute(e->GetKey("a"), "1");
  e->AddAttribute(e->GetKey("b"), "2");
  Add(r, "one")->AddAttribute(r->GetKey("x"), "");
  // Attributes on their own lines get one tab more than their element, then a blank: e has one
  // tab, its attributes two. A single attribute stays on the tag's line, even with an empty value.
  EXPECT_EQ(WriteElement(mRoot), "<r>\n\t<e\n\t\t a=\"1\"\n\t\t b=\"2\"/>\n\t<one x=\"\"/>\n</r>\n");
}

TEST_F(WriterTest, CDataFollowsTheStartTagAndTheEndTagGoesToTheNextLine) {
  XIXMLElement* r = Add(mRoot, "r");
  XIXMLElement* name = Add(r, "Name");
  auto* provider = new XmlTest::CTextProvider("a]b\n");
  name->AddData(provider);
  // The provider's bytes go out unescaped, including the line feed.
  EXPECT_EQ(WriteElement(mRoot), "<r>\n\t<Name><![CDATA[a]b\n]]>\n\t</Name>\n</r>\n");
  // The provider receives the level of the element's content: r is at 0, Name at 1, so its content
  // is at 2.
  EXPECT_EQ(provider->mLastIndent, 2);
  // With two attributes the section still follows the '>' directly.
  name->AddAttribute(name->GetKey("p"), "1");
  name->AddAttribute(name->GetKey("q"), "2");
  EXPECT_EQ(WriteElement(name), "<Name\n\t p=\"1\"\n\t q=\"2\"><![CDATA[a]b\n]]>\n</Name>");
}

TEST_F(WriterTest, TextKeepsTheClosingTagOnItsLine) {
  XIXMLElement* a = Add(mRoot, "a");
  a->AddData("x & <y> \"'\t");
  // In text, '>' is escaped along with '<' and '&', while quotes and tabs stay as they are.
  EXPECT_EQ(WriteElement(a), "<a>x &amp; &lt;y&gt; \"'\t</a>");
  // What follows a text node loses its line break too.
  Add(a, "b");
  a->AddComment("c");
  // b follows the text directly. The comment comes after an element, so it gets its own line
  // again.
  EXPECT_EQ(WriteElement(a), "<a>x &amp; &lt;y&gt; \"'\t<b/>\n\t<!--c-->\n</a>");
}

TEST_F(WriterTest, AttributeValuesQuoteOnlyTheQuoteAndAmpersand) {
  XIXMLElement* e = Add(mRoot, "e");
  e->AddAttribute(e->GetKey("v"), "\"'&<>\n");
  EXPECT_EQ(WriteElement(e), "<e v=\"&quot;'&amp;<>\n\"/>");
}

TEST_F(WriterTest, WriteQuotedTakesEitherQuote) {
  XmlTest::CStringWriteStream stream;
  XCXMLWriter writer(&stream);
  // The quote passed in is the one escaped inside the value. The other quote passes through, and
  // '&' is escaped in both cases.
  writer.WriteQuoted('\'', "a'b\"c&");
  writer.WriteQuoted('"', "a'b\"c&");
  writer.WriteQuoted('"', "");
  EXPECT_EQ(stream.mText, "'a&apos;b\"c&amp;'\"a'b&quot;c&amp;\"\"\"");
  EXPECT_EQ(ErrorOf([&] { writer.WriteQuoted('`', "x"); }),
            "XCXMLWriter::WriteQuoted - Invalid quote (assertion failed)");
}

TEST_F(WriterTest, EmptyElementAndProcessingInstructionWithoutData) {
  Add(mRoot, "Name");
  mRoot->AddPI("target", "");
  mRoot->AddComment(" c ");
  // The blank after the target is written even without data.
  EXPECT_EQ(WriteElement(mRoot), "<Name/>\n<?target ?>\n<!-- c -->\n");
}

TEST_F(WriterTest, DocumentTypeDeclarations) {
  struct Case {
    const char* publicId;
    const char* systemId;
    const char* subset;
    const char* expected;
  } cases[] = {
      {"p", "s", "<!ENTITY e 'v'>", "<!DOCTYPE d PUBLIC \"p\" \"s\" [<!ENTITY e 'v'>]>"},
      {nullptr, "s", nullptr, "<!DOCTYPE d SYSTEM \"s\">"},
      {nullptr, nullptr, "", "<!DOCTYPE d []>"},
      {nullptr, nullptr, nullptr, "<!DOCTYPE d>"},
      // No system identifier after a public one: an empty one stands in.
      {"p", nullptr, nullptr, "<!DOCTYPE d PUBLIC \"p\" \"\">"},
      // A literal holding a double quote goes between apostrophes.
      {nullptr, "a\"b", nullptr, "<!DOCTYPE d SYSTEM 'a\"b'>"},
  };
  for (const Case& c : cases) {
    // A new tree for each case keeps the earlier declarations out of the output.
    XCXMLTree tree;
    XIXMLElement* root = tree.GetRoot();
    root->AddDocType(root->GetKey("d"), c.publicId, c.systemId, c.subset);
    EXPECT_EQ(WriteElement(root), std::string(c.expected) + "\n");
  }
  // This identifier holds both quote characters. Neither can enclose it, and a literal here has no
  // escape for them, so the write must fail.
  XIXMLDocType* both = mRoot->AddDocType(mRoot->GetKey("d"), nullptr, "'\"", nullptr);
  EXPECT_EQ(ErrorOf([&] { WriteElement(mRoot); }),
            "XCXMLDocType::Write - identifier holds both quote characters");
  both->AsNode()->Delete();
}

TEST_F(WriterTest, ElementWritesWithoutSurroundingLineBreaks) {
  XIXMLElement* outer = Add(mRoot, "o");
  XIXMLElement* inner = Add(outer, "i");
  Add(inner, "j");
  EXPECT_EQ(WriteElement(inner), "<i>\n\t<j/>\n</i>");
}

TEST_F(WriterTest, DeepIndentation) {
  XIXMLElement* e = mRoot;
  // The first element is at depth 0, so the 70th has 69 tabs and its parent's end tag has 68.
  for (int i = 0; i < 70; ++i) e = Add(e, "e");
  std::string text = WriteElement(mRoot);
  std::string deepest = "\n" + std::string(69, '\t') + "<e/>\n" + std::string(68, '\t') + "</e>";
  EXPECT_NE(text.find(deepest), std::string::npos);
}

TEST_F(WriterTest, ShortWriteFails) {
  XIXMLElement* a = Add(mRoot, "a");
  a->AddData("text");
  XmlTest::CStringWriteStream stream;
  // The stream accepts four bytes, "<a>t", and then writes short. The writer must report that
  // instead of going on.
  stream.mFailAfter = 4;
  EXPECT_EQ(ErrorOf([&] { mRoot->Write(&stream); }), "Can't write character");
  EXPECT_EQ(stream.mText, "<a>t");
  EXPECT_EQ(WriteElement(mRoot), "<a>text</a>\n");  // the tree is unchanged
}

TEST_F(WriterTest, FailingProviderFailsTheWrite) {
  XIXMLElement* a = Add(mRoot, "a");
  a->AddData(new XmlTest::CTextProvider("partial", nullptr, false));
  XmlTest::CStringWriteStream stream;
  EXPECT_EQ(ErrorOf([&] { mRoot->Write(&stream); }), "exception");
  // What was written before the failure stays in the stream, but the section isn't closed after
  // the provider returns false.
  EXPECT_EQ(stream.mText, "<a><![CDATA[partial");
}
