// Materials in native documents: the "Property" layout byte for byte, round
// trips of every node kind, the older forms and failures of the reader, and
// foreign content of "Properties" kept in place. Written documents are
// checked with an independent parser.
#include <gtest/gtest.h>
#if defined(ORV_HAVE_LIBXML2)
#include <libxml/parser.h>
#endif

#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Builds materials through the API, saves them to memory and compares the text of the "Properties"
// block, or loads edited text and checks the model or the failure message. A fixture pairs one
// document with the feedback that collects its messages and releases the document at the end of
// its scope. Most tests save a small document, change it by exact text replacement and load the
// result into a fresh fixture. The replacements depend on the writer's tabs, line feeds and
// default values, so a change in the written layout breaks them as well as the layout test.
struct Document {
  explicit Document(int revision = ORV_VERSION_CURRENT) : doc(orv_new_mgr(revision, &feedback, nullptr)) {}
  ~Document() { doc->release(); }
  TOrvObjectMgr<COrvProperty>* materials() { return doc->getProperties(); }
  // A result other than the expected one is recorded as a failure, and the bytes are returned all
  // the same.
  std::string save(int expected = 0) {
    MemoryStream stream;
    EXPECT_EQ(doc->write(&stream), expected);
    return stream.bytes();
  }
  int load(const std::string& bytes) {
    MemoryStream stream(bytes);
    return doc->read(&stream);
  }
  // Declared before doc, so it exists when the constructor passes its address on, and it outlives
  // the release in the destructor.
  RecordingFeedback feedback;
  COrvMgr* doc;
};

// Sets data1 only and leaves the rest zero. In the text data1 appears low byte first, so 0x11 is
// written as 11 followed by thirty zeros.
COrvUUID idOf(unsigned value) {
  COrvUUID id{};
  id.data1 = value;
  return id;
}

#if defined(ORV_HAVE_LIBXML2)
// Without a recovery option the parser returns null for text that is not well formed. Its own
// printing is switched off, and network access is not allowed.
bool wellFormed(const std::string& text) {
  xmlDocPtr parsed = xmlReadMemory(text.data(), static_cast<int>(text.size()), "doc.orv", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
  if (!parsed) return false;
  xmlFreeDoc(parsed);
  return true;
}
#endif

// The text between the first "<Properties" and the end of "</Properties>".
std::string propertiesOf(const std::string& text) {
  // The 14 added to the end covers the closing tag's 13 characters and its line feed. A missing
  // block gives "(none)", which cannot equal a real block because that starts with a tab.
  std::size_t begin = text.find("\t<Properties");
  std::size_t end = text.find("</Properties>\n", begin);
  if (begin == std::string::npos || end == std::string::npos) return "(none)";
  return text.substr(begin, end + 14 - begin);
}

// Each attribute stands on its own line, one tab deeper than the element and with a space before
// it. Indent 4 therefore puts five tabs and a space before R, G and B.
std::string colorLines(int indent, const char* name, int r, int g, int b) {
  const std::string tabs(static_cast<std::size_t>(indent), '\t');
  return tabs + "<" + name + "\n" + tabs + "\t R=\"" + std::to_string(r) + "\"\n" + tabs + "\t G=\"" +
         std::to_string(g) + "\"\n" + tabs + "\t B=\"" + std::to_string(b) + "\"/>\n";
}

// One material with every property set and a leaf as its shader, byte for byte.
TEST(MaterialsDocument, PropertyLayoutExactly) {
  // Each property is given a value that can be recognised in the text. Since the material is made
  // invisible, no Visible element may appear between Name and Cast.Shadow.
  Document d;
  COrvProperty* material = d.materials()->newOrvObject(-1);
  material->setName("Brick & \"Stone\"");
  material->setVisible(false);
  material->setUVDefined(true);
  material->setBillboard(true);
  material->setSmooth(0.5);
  material->setScale(2);
  material->setId(idOf(0x11));
  material->setOverloadPropIndex(idOf(0x22));
  material->setOverloadId(idOf(0x33));
  COrvTCE* shader = material->getTCE();
  shader->setShaderId(idOf(0x44));
  shader->setURL("file:///shaders/brick.xml");
  // The language key packs two letters into one number: 'e' * 256 + 'n' is 101 * 256 + 110 = 25966
  // and comes out as the attribute "en".
  shader->getShaderName()->setText('e' * 256 + 'n', "Brick");
  shader->getShaderName()->setText('f' * 256 + 'r', "Brique");
  material->setDiffuse(COrvColor(1, 2, 3));

  const std::string leaf = colorLines(4, "Diffuse", 1, 2, 3) + colorLines(4, "Transparent", 0, 0, 0) +
                           colorLines(4, "Specular", 0, 0, 0) + colorLines(4, "Reflection", 0, 0, 0) +
                           colorLines(4, "Neon.Color", 0, 0, 0) +
                           "\t\t\t\t<Neon.Value>0.000000</Neon.Value>\n"
                           "\t\t\t\t<Refraction>1.000000</Refraction>\n"
                           "\t\t\t\t<Glossy>6.000000</Glossy>\n" +
                           colorLines(4, "Emitting.Color", 0, 0, 0) +
                           "\t\t\t\t<Emitting.Power>0.000000</Emitting.Power>\n"
                           "\t\t\t\t<Reflection.Limit>0.000000</Reflection.Limit>\n";
  // A single attribute, as in Name, stays on the element's line, while the two languages of
  // Shader.Name each get a line. Markup characters in the name are escaped.
  const std::string expected =
      "\t<Properties>\n"
      "\t\t<Property\n"
      "\t\t\t Shader.Id=\"44000000000000000000000000000000\"\n"
      "\t\t\t Id=\"11000000000000000000000000000000\"\n"
      "\t\t\t Overload.Prop.Index=\"22000000000000000000000000000000\"\n"
      "\t\t\t Overload.Id=\"33000000000000000000000000000000\">\n"
      "\t\t\t<Name en=\"Brick &amp; &quot;Stone&quot;\"/>\n"
      "\t\t\t<Cast.Shadow/>\n"
      "\t\t\t<Receive.Shadow/>\n"
      "\t\t\t<UV.Defined/>\n"
      "\t\t\t<Billboard/>\n"
      "\t\t\t<Smooth>0.500000</Smooth>\n"
      "\t\t\t<Scale>2.000000</Scale>\n"
      "\t\t\t<URL>file:///shaders/brick.xml</URL>\n"
      "\t\t\t<Shader.Name\n"
      "\t\t\t\t en=\"Brick\"\n"
      "\t\t\t\t fr=\"Brique\"/>\n"
      "\t\t\t<Node Type=\"Leaf\">\n" +
      leaf + "\t\t\t</Node>\n\t\t</Property>\n\t</Properties>\n";
  const std::string text = d.save();
  EXPECT_EQ(propertiesOf(text), expected);
#if defined(ORV_HAVE_LIBXML2)
  EXPECT_TRUE(wellFormed(text));
#endif
  EXPECT_TRUE(d.feedback.messages.empty()) << testing::PrintToString(d.feedback.texts());
}

TEST(MaterialsDocument, NullShaderIdIsNotWrittenAndAMaterialWithoutShaderGetsADefaultLeaf) {
  Document d;
  COrvProperty* material = d.materials()->newOrvObject(-1);
  material->setId(idOf(0x11));
  const std::string text = d.save();
  // Id directly after the opening line shows that no Shader.Id was written before it.
  EXPECT_NE(propertiesOf(text).find("\t\t<Property\n\t\t\t Id=\"11000000000000000000000000000000\"\n"),
            std::string::npos)
      << propertiesOf(text);
  // An empty URL and an empty shader name are still written as elements; the reader fails when the
  // URL element is absent.
  EXPECT_NE(propertiesOf(text).find("\t\t\t<URL></URL>\n\t\t\t<Shader.Name/>\n\t\t\t<Node Type=\"Leaf\">\n"),
            std::string::npos)
      << propertiesOf(text);
  EXPECT_EQ(material->getTCE()->getRootNode()->getTCENode()->getNbChildren(), 0) << "writing changes no material";

  // The leaf that existed only in the text becomes a real node on reading, with a diffuse red of
  // 100, and saving it gives the same block again.
  Document back;
  ASSERT_EQ(back.load(text), 0) << testing::PrintToString(back.feedback.texts());
  COrvColor diffuse;
  ASSERT_TRUE(back.materials()->getOrvObject(0)->getDiffuse(&diffuse));
  EXPECT_EQ(diffuse.red, 100);
  EXPECT_EQ(propertiesOf(back.save()), propertiesOf(text));
}

// A material of each kind of top node, with a mapping over a chess node
// holding more kinds, for both axis orders: written, read, written again.
TEST(MaterialsDocument, EveryKindRoundTripsAndParsesWithAnIndependentParser) {
  // The cast gives both entries the type int, as the braced list needs one common type.
  for (int revision : {static_cast<int>(ORV_VERSION_CURRENT), 7}) {
    Document d(revision);
    const ENodeType kinds[] = {eChessNode, eMappingNode, eTurbulenceNode, eLeafNode,
                               eFresnelNode, eGlazingNode, eCustomNode};
    for (ENodeType kind : kinds) {
      COrvProperty* material = d.materials()->newOrvObject(-1);
      COrvTCE* shader = material->getTCE();
      TOrvRef<ITCENode> top = shader->createNode(kind);
      // The added 1 keeps the id from being null for a kind whose value is 0.
      top->setId(idOf(static_cast<unsigned>(kind) + 1));
      top->setUIValue(static_cast<int>(kind));
      // Leaves get no children, chess and custom nodes two, the other kinds one. The children are
      // leaves with a glossy value of 1.5 and then 2.5, so their order shows in the text.
      const int children = kind == eLeafNode ? 0 : kind == eChessNode || kind == eCustomNode ? 2 : 1;
      for (int i = 0; i < children; ++i) {
        TOrvRef<ITCENode> leaf = shader->createNode(eLeafNode);
        leaf->asLeafNode()->setGlossy(i + 1.5);
        top->addChild(leaf.get());
      }
      // The kind under test hangs below the root node, which is why the checks after reading look
      // at child 0 of the root.
      shader->getRootNode()->getTCENode()->addChild(top.get());
    }
    COrvProperty* textured = d.materials()->newOrvObject(-1);
    textured->setName("Textured");
    textured->setCastShadow(false);
    // This has to come before the mapping node is fetched: a material with no shader content has
    // no child under its root, and the texture URL is what puts a mapping node there.
    textured->setTextureURL("file:///tex/wall.jpg");
    IMappingNode* mapping = textured->getTCE()->getRootNode()->getTCENode()->getChild(0)->asMappingNode();
    mapping->setURL("file:///tex/bump.jpg", 7);
    mapping->addLinkedMap(idOf(9));
    mapping->setCutOut1Used(true);
    mapping->setCutOut1(COrvColor(1, 1, 1));
    mapping->setXAxis({1, 2, 3});

    const std::string text = d.save();
#if defined(ORV_HAVE_LIBXML2)
    EXPECT_TRUE(wellFormed(text)) << revision;
#endif
    Document back(revision);
    ASSERT_EQ(back.load(text), 0) << testing::PrintToString(back.feedback.texts());
    // Seven kinds and the textured material make 8, so the textured one has index 7.
    ASSERT_EQ(back.materials()->getNbObjects(), 8);
    for (int i = 0; i < 7; ++i) {
      ITCENode* top = back.materials()->getOrvObject(i)->getTCE()->getRootNode()->getTCENode()->getChild(0);
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top->getType(), kinds[i]);
      EXPECT_EQ(top->getId()->data1, static_cast<unsigned>(kinds[i]) + 1);
      EXPECT_EQ(top->getUIValue(), static_cast<int>(kinds[i]));
    }
    COrvProperty* read = back.materials()->getOrvObject(7);
    EXPECT_STREQ(read->getName(), "Textured");
    EXPECT_FALSE(read->getCastShadow());
    EXPECT_STREQ(read->getTextureURL(), "file:///tex/wall.jpg");
    const IMappingNode* readMapping = read->getTCE()->getRootNode()->getTCENode()->getChild(0)->asMappingNode();
    EXPECT_STREQ(readMapping->getURL(7), "file:///tex/bump.jpg");
    EXPECT_EQ(readMapping->getNbMapLinked(), 1);
    EXPECT_TRUE(readMapping->getCutOut1Used());
    // If z were swapped with another axis between writing and reading, 1 or 2 would come back
    // here.
    EXPECT_EQ(readMapping->getXAxis()->z, 3.0);
    // A read document gains its model instance, so the whole text is
    // compared from the second save on.
    const std::string again = back.save();
    // The materials block must already match after one read; only the text outside it may have
    // grown.
    EXPECT_EQ(propertiesOf(again), propertiesOf(text));
    Document third(revision);
    ASSERT_EQ(third.load(again), 0);
    EXPECT_EQ(third.save(), again);
    EXPECT_TRUE(d.feedback.messages.empty()) << testing::PrintToString(d.feedback.texts());
  }
}

// Replaces the first occurrence of what in text (the test fails when absent).
std::string edited(std::string text, const std::string& what, const std::string& by) {
  // Only the first match is replaced. When there is none, the failure is recorded and the text is
  // returned unchanged, since replacing at npos would throw.
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  if (at != std::string::npos) text.replace(at, what.size(), by);
  return text;
}

// Everything except the diffuse color is left at its default, and the edits below search for those
// defaults, such as the name "Material #0" and a Smooth of 1.000000.
std::string oneMaterialDocument() {
  Document d;
  d.materials()->newOrvObject(-1)->setDiffuse(COrvColor(5, 6, 7));
  return d.save();
}

TEST(MaterialsDocument, OlderShadowElementCastsShadows) {
  // The older element must have the same effect as Cast.Shadow. With neither present, the material
  // casts no shadow.
  const std::string text = edited(oneMaterialDocument(), "<Cast.Shadow/>", "<Shadow/>");
  Document d;
  ASSERT_EQ(d.load(text), 0) << testing::PrintToString(d.feedback.texts());
  EXPECT_TRUE(d.materials()->getOrvObject(0)->getCastShadow());
  const std::string none = edited(oneMaterialDocument(), "\t\t\t<Cast.Shadow/>\n", "");
  Document without;
  ASSERT_EQ(without.load(none), 0);
  EXPECT_FALSE(without.materials()->getOrvObject(0)->getCastShadow());
}

// One edit of the one-material document and the message it must lead to. The name becomes part of
// the test's name, so it has to be unique and free of spaces and punctuation.
struct DocumentFailure {
  const char* name;
  std::string what;
  std::string by;
  const char* message;
};

class MaterialReadFailure : public ::testing::TestWithParam<DocumentFailure> {};

TEST_P(MaterialReadFailure, FailsTheWholeReadWithItsMessage) {
  const std::string text = edited(oneMaterialDocument(), GetParam().what, GetParam().by);
  Document d;
  EXPECT_EQ(d.load(text), 1);
  // Stops here when no message came, because back() needs a non-empty list. The last message is
  // compared in full.
  ASSERT_FALSE(d.feedback.messages.empty());
  EXPECT_EQ(d.feedback.messages.back().text, GetParam().message);
}

// NoNode renames only the opening tag, and the message is still the one for an absent element.
// Node labels are case-sensitive, so "leaf" is unknown. BadId can look for Id right after the
// opening line because a null shader id is not written.
INSTANTIATE_TEST_SUITE_P(
    Documents, MaterialReadFailure,
    ::testing::Values(
        DocumentFailure{"NoSmooth", "\t\t\t<Smooth>1.000000</Smooth>\n", "", "exception (pointer is NULL)"},
        DocumentFailure{"NoName", "<Name en=\"Material #0\"/>", "", "exception (pointer is NULL)"},
        DocumentFailure{"NoURL", "<URL></URL>", "", "exception (pointer is NULL)"},
        DocumentFailure{"NoNode", "<Node Type=\"Leaf\">", "<Other Type=\"Leaf\">", "exception (pointer is NULL)"},
        DocumentFailure{"RootNode", "<Node Type=\"Leaf\">", "<Node Type=\"Root\">",
                        "Can't root's child (assertion failed)"},
        DocumentFailure{"UnknownNodeLabel", "<Node Type=\"Leaf\">", "<Node Type=\"leaf\">",
                        "Invalid label (leaf) [Root..Custom]"},
        DocumentFailure{"NoOverloadId", " Overload.Id=", " Other.Id=", "exception (pointer is NULL)"},
        DocumentFailure{"BadId", "<Property\n\t\t\t Id=\"", "<Property\n\t\t\t Id=\"G", "Invalid hex value"}),
    [](const ::testing::TestParamInfo<DocumentFailure>& info) { return std::string(info.param.name); });

// Elements and comments the library does not know keep their places among
// the materials; a second read replaces the materials of the first.
TEST(MaterialsDocument, ForeignContentOfPropertiesStaysInPlace) {
  Document source;
  source.materials()->newOrvObject(-1)->setName("A");
  source.materials()->newOrvObject(-1)->setName("B");
  for (int i = 0; i < 2; ++i) source.materials()->getOrvObject(i)->setDiffuse(COrvColor(1, 1, 1));
  std::string text = source.save();
  // The search restarts one character past the first match. The two tabs in the pattern keep it
  // from matching the Properties tag itself, which has only one.
  const std::size_t second = text.find("\t\t<Property", text.find("\t\t<Property") + 1);
  ASSERT_NE(second, std::string::npos);
  text.insert(second, "\t\t<Note Author=\"x\">kept</Note>\n\t\t<!--between-->\n");
  text = edited(text, "\t</Properties>\n", "\t\t<Tail/>\n\t</Properties>\n");

  // The same text is loaded twice into one document. If the second read added to the first, there
  // would be four materials and doubled foreign elements.
  Document d;
  ASSERT_EQ(d.load(text), 0) << testing::PrintToString(d.feedback.texts());
  ASSERT_EQ(d.load(text), 0);
  EXPECT_EQ(d.materials()->getNbObjects(), 2);
  EXPECT_EQ(propertiesOf(d.save()), propertiesOf(text));

  // With one material less the second element goes, the foreign ones stay.
  d.materials()->removeObject(1);
  // The note and the comment stood between A and B, the tail after B. With B gone, all three
  // follow A in their old order.
  const std::string fewer = propertiesOf(d.save());
  EXPECT_NE(fewer.find("</Property>\n\t\t<Note Author=\"x\">kept</Note>\n\t\t<!--between-->\n\t\t<Tail/>\n"
                       "\t</Properties>\n"),
            std::string::npos)
      << fewer;
  EXPECT_EQ(fewer.find("en=\"B\""), std::string::npos);
}

} // namespace

namespace {

// Inside a material's element, what the library does not write stays where
// it was: unknown elements and comments after the item they followed, an
// unknown attribute after the material's own.
TEST(MaterialsDocument, ForeignContentInsideAPropertyStaysWithItsMaterial) {
  // The insertions cover several places: after Visible, between Shader.Name and Node, after Node,
  // and among the attributes. They are spaced as the writer spaces its own lines, since the block
  // is compared byte for byte.
  std::string text = edited(oneMaterialDocument(), "\t\t\t<Visible/>\n",
                            "\t\t\t<Visible/>\n\t\t\t<Rendering.Hint Level=\"2\">glossy</Rendering.Hint>\n"
                            "\t\t\t<!--from another program-->\n");
  text = edited(text, "\t\t\t<Node Type=\"Leaf\">", "\t\t\t<Before.Node/>\n\t\t\t<Node Type=\"Leaf\">");
  text = edited(text, "\t\t\t</Node>\n\t\t</Property>", "\t\t\t</Node>\n\t\t\t<Tail/>\n\t\t</Property>");
  text = edited(text, " Overload.Id=\"00000000000000000000000000000000\">",
                " Overload.Id=\"00000000000000000000000000000000\"\n\t\t\t Vendor=\"x\">");

  Document d;
  ASSERT_EQ(d.load(text), 0) << testing::PrintToString(d.feedback.texts());
  const std::string again = d.save();
  EXPECT_EQ(propertiesOf(again), propertiesOf(text));
#if defined(ORV_HAVE_LIBXML2)
  EXPECT_TRUE(wellFormed(again));
#endif

  // Without the element it followed, a foreign one follows the nearest
  // known element before it.
  d.materials()->getOrvObject(0)->setVisible(false);
  // Visible stood between Name and Cast.Shadow, so once it is no longer written the hint and the
  // comment move up behind Name.
  EXPECT_NE(propertiesOf(d.save()).find("<Name en=\"Material #0\"/>\n\t\t\t<Rendering.Hint Level=\"2\">glossy"
                                        "</Rendering.Hint>\n\t\t\t<!--from another program-->\n"
                                        "\t\t\t<Cast.Shadow/>\n"),
            std::string::npos)
      << propertiesOf(d.save());

  // A material read anew from the saved text keeps it as well.
  Document back;
  // This text was saved before the material was made invisible, so it is still expected to match
  // the first edited text.
  ASSERT_EQ(back.load(again), 0);
  EXPECT_EQ(propertiesOf(back.save()), propertiesOf(text));
}

} // namespace
