// Stand-alone shader files and the XML form of every node kind: exact bytes,
// round trips into other materials, the older forms a reader accepts, and
// every read failure with its message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// The braces zero the whole identifier before data1 is set, so idOf(1) and idOf(2) differ in data1
// alone. In a shader file data1 appears low byte first: 0xA1B2C3D4 is expected as "D4C3B2A1" at
// the start of the Id attribute.
COrvUUID idOf(unsigned value) {
  COrvUUID id{};
  id.data1 = value;
  return id;
}

// A document of a chosen client revision with the shader file operations.
struct ShaderDocument {
  // The manager gets the address of feedback while the members are being initialised. This relies
  // on feedback being declared above doc, because members are built in declaration order, whatever
  // the order of an initialiser list.
  explicit ShaderDocument(int revision = ORV_VERSION_CURRENT) : doc(orv_new_mgr(revision, &feedback, nullptr)) {
    ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  }
  // The release runs in the destructor body, before the members are destroyed, so feedback still
  // exists for anything the document reports while it goes.
  ~ShaderDocument() { doc->release(); }
  COrvProperty* newMaterial() { return doc->getProperties()->newOrvObject(-1); }
  // The root is fetched as a plain pointer and is not itself a shader: tests hang their top node
  // under it, and a material without a shader has a root with no children.
  static ITCENode* root(COrvProperty* material) { return material->getTCE()->getRootNode()->getTCENode(); }
  static TOrvRef<ITCENode> make(COrvProperty* material, ENodeType type) {
    return material->getTCE()->createNode(type);
  }
  // The shader file of the material (empty when writing fails).
  std::string write(COrvProperty* material, int expected = 0) {
    // A fresh stream for each call keeps the bytes of one write apart from those of another. The
    // returned text is chosen by the expected result, not the actual one; EXPECT_EQ records a
    // mismatch and lets the test go on.
    MemoryStream stream;
    EXPECT_EQ(ex->writeShader(material, &stream), expected);
    return expected == 0 ? stream.bytes() : std::string();
  }
  // The result code is handed back unchecked, so a caller can stop on it with ASSERT_EQ or expect
  // a failure. The tests here take 0 as success and 1 as a failed read.
  int read(COrvProperty* material, const std::string& bytes) {
    MemoryStream stream(bytes);
    return ex->readShader(material, &stream);
  }

  // Must stay above doc: the constructor passes its address to orv_new_mgr.
  RecordingFeedback feedback;
  COrvMgr* doc;
  COrvMgrEx* ex;
};

// Hangs a leaf under every slot the kind's shape names; a custom node gets two.
void completeShape(COrvProperty* material, ITCENode* node) {
  // The counts follow what the reader requires below each kind. A mapping without its child, for
  // instance, fails to read, so a node must be completed before its file can make a round trip.
  int children = 0;
  switch (node->getType()) {
    case eChessNode: children = 2; break;
    case eCustomNode: children = 2; break;
    case eLeafNode: children = 0; break;
    default: children = 1;
  }
  for (int i = 0; i < children; ++i) {
    TOrvRef<ITCENode> leaf = ShaderDocument::make(material, eLeafNode);
    // The red component numbers the slots: the first leaf gets 10 and the second 11. If a writer
    // or reader exchanged the two children of a chess or custom node, the bytes of the second file
    // would differ.
    leaf->asLeafNode()->setDiffuse(COrvColor(static_cast<std::uint8_t>(10 + i), 20, 30));
    node->addChild(leaf.get());
  }
}

// Gives the node values other than its defaults, so that a round trip shows
// every field.
void setValues(ITCENode* node) {
  // Identifier and UI value belong to every kind, so they are set before the kind is looked at.
  // The negative value shows that the sign survives the file.
  node->setId(idOf(0xA1B2C3D4));
  node->setUIValue(-7);
  // Each as...Node call gives null for a node of another kind, so the chain finds the one matching
  // branch and sets the fields of that kind. A new kind needs a branch here, or its round trip
  // would run on default values.
  if (ILeafNode* leaf = node->asLeafNode()) {
    leaf->setDiffuse(COrvColor(1, 2, 3));
    leaf->setTransparent(COrvColor(4, 5, 6));
    leaf->setSpecular(COrvColor(7, 8, 9));
    leaf->setReflection(COrvColor(10, 11, 12));
    leaf->setReflectionLimit(0.25);
    leaf->setNeonColor(COrvColor(13, 14, 15));
    leaf->setNeonValue(2.5);
    leaf->setRefraction(1.33);
    leaf->setGlossy(12);
    leaf->setEmittingColor(COrvColor(16, 17, 18));
    leaf->setEmittingPower(3.5);
  } else if (IChessNode* chess = node->asChessNode()) {
    chess->setOrigin({1, 2, 3});
    chess->setXAxis({1, 0, 0});
    chess->setYAxis({0, 1, 0});
    chess->setZAxis({0, 0, 1});
    chess->setSize({4, 5, 6});
    chess->setProportion({0.5, 0.25, 0.125});
    chess->setChecker(true);
    chess->setGeometry(eChessSphere);
    // The table must be sized before values are stored, since the indices written below have to
    // exist. The two tables get different sizes, 2 and 5, so taking one for the other would show.
    chess->getTable1()->setSize(2);
    chess->getTable1()->setValue(0, 0.5f);
    chess->getTable1()->setValue(1, -1.5f);
    chess->getTable3()->setSize(5);
    // Index 4 is the last of five entries and the four before it are left unset, so the round trip
    // also covers entries that no one wrote.
    chess->getTable3()->setValue(4, 3.25f);
  } else if (IMappingNode* mapping = node->asMappingNode()) {
    mapping->setURL("file:///maps/diffuse.jpg", eMapDiffuse);
    // The map type is a plain number here; 7 is the one written with the label "Bump". With two
    // types filled, the round trip covers a "Maps" element holding more than one URL.
    mapping->setURL("file:///maps/bump.jpg", 7);
    mapping->setShader(true);
    mapping->addLinkedMap(idOf(1));
    // Two different identifiers make the order of the linked maps visible in the file.
    mapping->addLinkedMap(idOf(2));
    mapping->setNormal({0, 0, 1});
    mapping->setOrigin({1, 2, 3});
    mapping->setAngle(45);
    mapping->setHeight(2);
    mapping->setWidth(3);
    mapping->setBump(0.5);
    mapping->setXCenter(0.25);
    mapping->setYDelta(-1);
    mapping->setGlossy(4);
    mapping->setXRepeat(true);
    mapping->setSpecular(COrvColor(9, 9, 9));
    mapping->setReflectionLimit(0.75);
    mapping->setCutOut2Used(true);
    mapping->setCutOut2(COrvColor(255, 128, 0));
    mapping->setCutSet(true);
    mapping->setYMirror(true);
    mapping->setAlphaTransparency(true);
    mapping->setProjection(eProjectionMappingUV);
    mapping->setPlanar(true);
    mapping->setVisible(false);
    mapping->setMix(true);
    mapping->setMixValue(0.5);
    mapping->setAngularLODShift(0.1);
    mapping->setLinearLODShift(3);
    mapping->setTrilinearFilter(true);
    mapping->setDisplayMode(true);
    mapping->setBrightness(0.2);
    mapping->setContrast(0.8);
  } else if (ITurbulenceNode* turbulence = node->asTurbulenceNode()) {
    turbulence->setOrigin({1, 1, 1});
    turbulence->setAmplitude({2, 3, 4});
    turbulence->setDirection({0, 0, -1});
    turbulence->setSize(1.5);
    turbulence->getTable()->setSize(3);
    turbulence->getTable()->setValue(2, 0.75f);
  } else if (IFresnelNode* fresnel = node->asFresnelNode()) {
    fresnel->setMinReflection(0.3);
    fresnel->setPowerFactor(2);
  } else if (IGlazingNode* glazing = node->asGlazingNode()) {
    glazing->setXScale(10);
    glazing->setYScale(20);
    glazing->setFlatness(0.1);
    glazing->setTiltDetect(false);
    glazing->setTiltFactor(0.9);
  } else if (ICustomNode* custom = node->asCustomNode()) {
    custom->setClass("Velvet");
    TandrelXML::XIXMLElement* data = custom->getCustomData();
    TandrelXML::XIXMLElement* pile = data->AddElement(data->GetKey("Pile"));
    pile->AddAttribute(pile->GetKey("Height"), "0.3");
    // The ampersand has to be escaped in the file and restored on reading, so this text tests both
    // directions.
    pile->AddData("dense & soft");
  }
}

// The name serves twice: as the expected Type label in the file and as the suffix of the generated
// test name.
struct KindCase {
  ENodeType type;
  const char* name;
};

// The root kind is left out because a root cannot stand below another node; the failure cases
// further down cover a file that tries it. A new node kind has to be added here to get its round
// trip.
const KindCase kKinds[] = {{eChessNode, "Chess"},   {eMappingNode, "Mapping"}, {eTurbulenceNode, "Turbulence"},
                           {eLeafNode, "Leaf"},     {eFresnelNode, "Fresnel"}, {eGlazingNode, "Glazing"},
                           {eCustomNode, "Custom"}};

class EveryKind : public ::testing::TestWithParam<KindCase> {};

// Written, read into another material (of another document too) and written
// again: the same bytes, and the same types, identifiers and values.
TEST_P(EveryKind, ShaderFileReadsBackIntoAnotherMaterialByteIdentical) {
  // Revision 7 uses the legacy axis order, so vectors take another path through writer and reader.
  // The cast gives both list elements the type int, which the deduced initializer list needs.
  for (int revision : {static_cast<int>(ORV_VERSION_CURRENT), 7}) {
    ShaderDocument source(revision);
    COrvProperty* material = source.newMaterial();
    TOrvRef<ITCENode> node = ShaderDocument::make(material, GetParam().type);
    ASSERT_TRUE(node);
    setValues(node.get());
    completeShape(material, node.get());
    // The node is attached after its values and children are complete, and the shader is then
    // written from the root's first child.
    ShaderDocument::root(material)->addChild(node.get());
    const std::string file = source.write(material);
    ASSERT_FALSE(file.empty());
    // Searching backwards from position 0 can match at position 0 alone, so a result of 0 means
    // that the file starts with this text. The rest of the Id is left open because the literal
    // stops after its first four bytes.
    EXPECT_EQ(file.rfind("<Tandrel.Shader>\n\t<Node\n\t\t Type=\"" + std::string(GetParam().name) + "\"\n\t\t Id=\"D4C3B2A1", 0), 0u) << file;
    // The expected ending has 27 characters: 9 for the indented closing Node line and 18 for the
    // closing shader line, both with their LF. A second LF or a missing one would shift the cut
    // and fail.
    EXPECT_EQ(file.substr(file.size() - 27), "\t</Node>\n</Tandrel.Shader>\n") << "one final LF";

    ShaderDocument target(revision);
    COrvProperty* other = target.newMaterial();
    other->setDiffuse(COrvColor(50, 50, 50));  // a tree of its own, replaced by the read
    ASSERT_EQ(target.read(other, file), 0) << testing::PrintToString(target.feedback.texts());
    // One child, not two: the leaf made by setDiffuse has gone and the node from the file stands
    // in its place.
    EXPECT_EQ(ShaderDocument::root(other)->getNbChildren(), 1);
    ITCENode* top = ShaderDocument::root(other)->getChild(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getType(), GetParam().type);
    EXPECT_EQ(top->getParent(), ShaderDocument::root(other));
    EXPECT_EQ(top->getId()->data1, 0xA1B2C3D4u);
    EXPECT_EQ(top->getUIValue(), -7);
    // This comparison covers the fields that are not checked one by one above. A value lost or
    // altered by the read would change the second file.
    EXPECT_EQ(target.write(other), file);
    EXPECT_TRUE(source.feedback.messages.empty()) << testing::PrintToString(source.feedback.texts());
    EXPECT_TRUE(target.feedback.messages.empty()) << testing::PrintToString(target.feedback.texts());
  }
}

// The generator's names become part of the test names, where gtest takes letters, digits and
// underscores and wants no duplicates. The labels meet this as they stand.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Builds a colour element in the layout of the writer: the name on its own line, then one line per
// component with one more tab and a space. With indent 2, "Diffuse" and 255, 128, 0, the first
// component line is three tabs, a space and R="255".
std::string colorLines(int indent, const char* name, int r, int g, int b) {
  const std::string tabs(static_cast<std::size_t>(indent), '\t');
  return tabs + "<" + name + "\n" + tabs + "\t R=\"" + std::to_string(r) + "\"\n" + tabs + "\t G=\"" +
         std::to_string(g) + "\"\n" + tabs + "\t B=\"" + std::to_string(b) + "\"/>\n";
}

// The file of a material whose shader is one new leaf, byte for byte.
TEST(ShaderFile, LeafFileExactly) {
  // Setting the diffuse colour of a material without a shader creates the leaf, so the other
  // values expected here are a new leaf's defaults, such as refraction 1 and glossy 6. A node
  // without an identifier or UI value of its own carries just its Type.
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  material->setDiffuse(COrvColor(255, 128, 0));
  const std::string expected = "<Tandrel.Shader>\n\t<Node Type=\"Leaf\">\n" + colorLines(2, "Diffuse", 255, 128, 0) +
                               colorLines(2, "Transparent", 0, 0, 0) + colorLines(2, "Specular", 0, 0, 0) +
                               colorLines(2, "Reflection", 0, 0, 0) + colorLines(2, "Neon.Color", 0, 0, 0) +
                               "\t\t<Neon.Value>0.000000</Neon.Value>\n"
                               "\t\t<Refraction>1.000000</Refraction>\n"
                               "\t\t<Glossy>6.000000</Glossy>\n" +
                               colorLines(2, "Emitting.Color", 0, 0, 0) +
                               "\t\t<Emitting.Power>0.000000</Emitting.Power>\n"
                               "\t\t<Reflection.Limit>0.000000</Reflection.Limit>\n"
                               "\t</Node>\n</Tandrel.Shader>\n";
  EXPECT_EQ(doc.write(material), expected);
}

// Pairs the number given to setURL and getURL with the label that stands for it in the file.
struct MapCase {
  int type;
  const char* label;
};

// Labels are matched with their exact case on reading: "reflection" in place of "Reflection" is
// one of the failure cases. The table and the loop over types 1 to 8 in the test below have to be
// extended together.
const MapCase kMaps[] = {{1, "Diffuse"}, {2, "Specular"}, {3, "Glossy"}, {4, "Reflection"},
                         {5, "Environment"}, {6, "Alpha"}, {7, "Bump"}, {8, "Neon"}};

class EveryMapType : public ::testing::TestWithParam<MapCase> {};

// One URL of the type: "Maps" holds exactly one "URL" with its label, no
// "Maps.Linked", and the URL comes back under the same type only.
TEST_P(EveryMapType, OneUrlWrittenWithItsLabelAndReadBack) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  material->setTextureURL("");  // a mapping node over a leaf
  IMappingNode* mapping = ShaderDocument::root(material)->getChild(0)->asMappingNode();
  ASSERT_NE(mapping, nullptr);
  mapping->setURL("file:///t/a b.png", GetParam().type);
  const std::string file = doc.write(material);
  // The searched text runs from the opening of "Maps" to the start of "Normal", so a second URL,
  // or any element between the two, would break the match. The space in the URL is expected as it
  // is, not as a percent escape.
  EXPECT_NE(file.find("\t\t<Maps>\n\t\t\t<URL Type=\"" + std::string(GetParam().label) +
                      "\">file:///t/a b.png</URL>\n\t\t</Maps>\n\t\t<Normal"),
            std::string::npos)
      << file;
  EXPECT_EQ(file.find("Maps.Linked"), std::string::npos);

  COrvProperty* other = doc.newMaterial();
  ASSERT_EQ(doc.read(other, file), 0);
  IMappingNode* read = ShaderDocument::root(other)->getChild(0)->asMappingNode();
  ASSERT_NE(read, nullptr);
  // EXPECT_STREQ tells a null pointer from an empty string, so an unset type has to give an empty
  // string here. Checking all eight types shows that the URL did not land under a neighbouring
  // one.
  for (int type = 1; type <= 8; ++type)
    EXPECT_STREQ(read->getURL(type), type == GetParam().type ? "file:///t/a b.png" : "") << type;
  EXPECT_EQ(doc.write(other), file);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapType, ::testing::ValuesIn(kMaps),
                         [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.label); });

// A leaf in the smallest form the reader takes: only the required elements.
std::string bareLeaf(const std::string& extra = "") {
  // Emitting colour, emitting power and reflection limit are left out because the reader does
  // without them. Text passed as extra lands after "Glossy", as the last thing inside the node.
  return "<Node Type=\"Leaf\"><Diffuse R=\"1\" G=\"2\" B=\"3\"/><Transparent R=\"0\" G=\"0\" B=\"0\"/>"
         "<Specular R=\"0\" G=\"0\" B=\"0\"/><Reflection R=\"0\" G=\"0\" B=\"0\"/>"
         "<Neon.Color R=\"0\" G=\"0\" B=\"0\"/><Neon.Value>0</Neon.Value><Refraction>1</Refraction>"
         "<Glossy>6</Glossy>" +
         extra + "</Node>";
}

std::string shaderFile(const std::string& node) { return "<Tandrel.Shader>" + node + "</Tandrel.Shader>"; }

// A mapping node in the smallest form, with the given maps part and child.
std::string bareMapping(const std::string& maps, const std::string& child) {
  // These two tails close a vector and a colour element, so each use adds just the element name.
  // The elements left out, such as the LOD shifts, brightness and contrast, are those whose
  // defaults OptionalElementsKeepTheDefaults checks.
  const char* v = " X=\"0\" Y=\"0\" Z=\"0\"/>";
  const char* c = " R=\"0\" G=\"0\" B=\"0\"/>";
  return "<Node Type=\"Mapping\" Projection=\"Spherical\">" + maps + "<Normal" + v + "<Origin" + v + "<X.Axis" + v +
         "<Y.Axis" + v +
         "<Angle>0</Angle><Width>1</Width><Height>1</Height><Bump>0</Bump><X.Center>0.5</X.Center>"
         "<Y.Center>0.5</Y.Center><X.Delta>0</X.Delta><Y.Delta>0</Y.Delta><Glossy>0</Glossy><Specular" +
         c + "<Transparent" + c + "<Reflection" + c + "<Mix.Color" + c + "<Mix.Value>0</Mix.Value>" + child +
         "</Node>";
}

TEST(ShaderFile, OptionalElementsKeepTheDefaults) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  ASSERT_EQ(doc.read(material, shaderFile(bareMapping("<Maps/>", bareLeaf()))), 0)
      << testing::PrintToString(doc.feedback.texts());
  IMappingNode* mapping = ShaderDocument::root(material)->getChild(0)->asMappingNode();
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(mapping->getProjection(), eProjectionSpherical);
  EXPECT_EQ(mapping->getReflectionLimit(), 0.0);
  // The expected numbers come from the node itself, since the file says nothing about them. A
  // changed default would therefore change the meaning of files that omit the element.
  EXPECT_EQ(mapping->getAngularLODShift(), 0.7);
  EXPECT_EQ(mapping->getLinearLODShift(), 0.75);
  EXPECT_EQ(mapping->getBrightness(), 0.0);
  EXPECT_EQ(mapping->getContrast(), 1.0);
  EXPECT_FALSE(mapping->getCutOut1Used());
  EXPECT_EQ(mapping->getNbMapLinked(), 0);
  ILeafNode* leaf = ShaderDocument::root(material)->getChild(0)->getChild(0)->asLeafNode();
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->getDiffuse()->red, 1);
  EXPECT_EQ(leaf->getEmittingColor()->red, 0);
  EXPECT_EQ(leaf->getEmittingPower(), 0.0);
  EXPECT_EQ(leaf->getReflectionLimit(), 0.0);
  // Comparing with a std::string compares the characters and needs a pointer that is not null, so
  // the empty "Maps" element still has to leave the material with a URL string.
  EXPECT_EQ(material->getTextureURL(), std::string());
}

TEST(ShaderFile, LoneUrlOfOlderFilesIsTheDiffuseMap) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  // The URL stands directly in the node, where newer files have "Maps". A mapping with neither of
  // them fails to read, as the case MappingWithoutMaps shows.
  ASSERT_EQ(doc.read(material, shaderFile(bareMapping("<URL>file:///old.jpg</URL>", bareLeaf()))), 0)
      << testing::PrintToString(doc.feedback.texts());
  EXPECT_STREQ(material->getTextureURL(), "file:///old.jpg");
}

TEST(ShaderFile, ValuesGoThroughTheSetters) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  // 1.5 is above the largest minimum reflection the setter takes. The setter stores 1.0 and
  // reports it, and the read still returns 0: a message alone does not mean that the file was
  // refused.
  const std::string fresnel = "<Node Type=\"Fresnel\"><Min.Reflection>1.5</Min.Reflection>"
                              "<Power.Factor>2</Power.Factor>" +
                              bareLeaf("<Emitting.Power>9</Emitting.Power>") + "</Node>";
  ASSERT_EQ(doc.read(material, shaderFile(fresnel)), 0);
  ITCENode* top = ShaderDocument::root(material)->getChild(0);
  EXPECT_EQ(top->asFresnelNode()->getMinReflection(), 1.0);
  // The file says 9, but without an "Emitting.Color" element the power is skipped and the leaf
  // keeps its default of 0.
  EXPECT_EQ(top->getChild(0)->asLeafNode()->getEmittingPower(), 0.0) << "power is read only with its colour";
  EXPECT_EQ(doc.feedback.texts(), std::vector<std::string>{"IFresnelNode::setMinReflection - Value is higer than 1"});
}

// The file is a std::string because most cases are put together at run time from the bare forms.
// The message is the exact text expected, apart from "Syntax error", which the test treats as a
// marker.
struct FailureCase {
  const char* name;
  std::string file;
  const char* message;
};

// Missing elements, attributes and children share this one text. A root type below a mapping also
// ends here, as if the child were absent, while a root type at the top has a message of its own.
const char* const kMissing = "exception (pointer is NULL)";

// Most cases start from a form that reads without error and spoil one thing, so the message can be
// put down to that thing. One example is a table that announces three floats and holds one.
std::vector<FailureCase> failureCases() {
  const std::string leaf = bareLeaf();
  return {
      {"NotAShader", "<Other>" + leaf + "</Other>", "This is not a shader (assertion failed)"},
      {"NoNode", "<Tandrel.Shader/>", kMissing},
      {"RootType", shaderFile("<Node Type=\"Root\"/>"), "Can't root's child (assertion failed)"},
      {"RootTypeWithId", shaderFile("<Node Type=\"Root\" Id=\"0102030405060708090A0B0C0D0E0F10\"/>"),
       "Can't root's child (assertion failed)"},
      {"UnknownType", shaderFile("<Node Type=\"Marble\"/>"), "Invalid label (Marble) [Root..Custom]"},
      {"NoType", shaderFile("<Node/>"), kMissing},
      {"RootTypeBelowAMapping", shaderFile(bareMapping("<Maps/>", "<Node Type=\"Root\"/>")), kMissing},
      {"MappingWithoutChild", shaderFile(bareMapping("<Maps/>", "")), kMissing},
      {"MappingWithoutMaps", shaderFile(bareMapping("", leaf)), kMissing},
      {"LowercaseMapLabel", shaderFile(bareMapping("<Maps><URL Type=\"reflection\">x</URL></Maps>", leaf)),
       "Invalid label (reflection) [Diffuse..Neon]"},
      {"BadProjection",
       shaderFile([&] {
         // The edit works on a copy, and 9 is the length of "Spherical". If bareMapping stopped
         // containing that word, find would give npos and replace would throw, so the case could
         // not quietly become a valid file. The lambda returns by value, although replace gives a
         // reference to its local string.
         std::string m = bareMapping("<Maps/>", leaf);
         return m.replace(m.find("Spherical"), 9, "Conic");
       }()),
       "Invalid label (Conic) [Planetary..Mapping.UV]"},
      {"LeafWithoutGlossy", shaderFile([&] {
         std::string l = leaf;
         // 18 is the length of the whole Glossy element, so it vanishes without leaving a stray
         // tag that would turn this into a syntax error.
         return l.replace(l.find("<Glossy>6</Glossy>"), 18, "");
       }()),
       kMissing},
      {"GlossyNotANumber", shaderFile([&] {
         std::string l = leaf;
         // The nine characters replaced end with the digit, so the closing tag stays and the
         // element remains well-formed XML with a text that is no number.
         return l.replace(l.find("<Glossy>6"), 9, "<Glossy>x");
       }()),
       "exception"},
      {"BadIdDigit", shaderFile("<Node Type=\"Glazing\" Id=\"0102030405060708090A0B0C0D0E0FXX\"/>"),
       "Invalid hex value"},
      {"CustomWithoutChilds", shaderFile("<Node Type=\"Custom\"><Custom.Data Class=\"A\"/></Node>"), kMissing},
      {"CustomWithoutData", shaderFile("<Node Type=\"Custom\"><Childs/></Node>"), kMissing},
      {"FloatListShorterThanItsLength",
       shaderFile("<Node Type=\"Turbulence\"><Origin X=\"0\" Y=\"0\" Z=\"0\"/><Amplitude X=\"0\" Y=\"0\" Z=\"0\"/>"
                  "<Direction X=\"0\" Y=\"0\" Z=\"0\"/><Size>1</Size><Table Length=\"3\"><Float>1</Float></Table>" +
                  leaf + "</Node>"),
       kMissing},
      {"NotXml", "<Tandrel.Shader><Node", "Syntax error"},
  };
}

class ReadFailure : public ::testing::TestWithParam<FailureCase> {};

// Each failure gives result 1 and one message; the material keeps its shader.
TEST_P(ReadFailure, FailsWithItsMessageAndKeepsTheShader) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  material->setDiffuse(COrvColor(9, 8, 7));
  // The address is kept, not the values, because the last check wants the very same node: a failed
  // read must not even replace the shader with an equal one.
  ITCENode* before = ShaderDocument::root(material)->getChild(0);
  EXPECT_EQ(doc.read(material, GetParam().file), 1);
  // A fatal check, because the lines below index the first message.
  ASSERT_EQ(doc.feedback.messages.size(), 1u) << testing::PrintToString(doc.feedback.texts());
  // The wording for malformed XML comes from the parser, so the test asks just for some text and
  // does not compare it.
  if (std::strcmp(GetParam().message, "Syntax error") == 0)
    EXPECT_FALSE(doc.feedback.messages[0].text.empty());
  else
    EXPECT_EQ(doc.feedback.messages[0].text, GetParam().message);
  EXPECT_EQ(ShaderDocument::root(material)->getNbChildren(), 1);
  EXPECT_EQ(ShaderDocument::root(material)->getChild(0), before);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFailure, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ShaderFile, OperationFailuresAndTheirMessages) {
  // Each failing call below adds one message, and the list at the end holds them in call order. A
  // call inserted or moved here needs the same change there.
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  MemoryStream stream;
  EXPECT_EQ(doc.ex->writeShader(nullptr, &stream), 2);
  // The material is new and has no shader, so there is nothing below its root to write.
  EXPECT_EQ(doc.ex->writeShader(material, &stream), 2);
  EXPECT_EQ(doc.ex->readShader(material, nullptr), 1);
  // The stream is empty as well, but the message is about the material, so the missing material is
  // reported ahead of the missing content.
  EXPECT_EQ(doc.ex->readShader(nullptr, &stream), 1);
  // A legacy shader file that ends after its two marks holds no node.
  MemoryStream legacy("!!\n");
  EXPECT_EQ(doc.ex->readShader(material, &legacy), 1);
  // Both failed writes used this stream, and neither left a partial file in it.
  EXPECT_TRUE(stream.bytes().empty());
  EXPECT_EQ(doc.feedback.texts(),
            (std::vector<std::string>{"Property is NULL", "Property root's child is NULL",
                                      "read strem is NULL (pointer is NULL)", "Can't get root node",
                                      "This is not a number"}));
  EXPECT_EQ(ShaderDocument::root(material)->getNbChildren(), 0);
}

// With the legacy axis order "Y.Axis" carries the Z axis and "Z.Axis" the Y
// axis (each also in the exchanged component order of that client).
TEST(ShaderFile, ChessAxesUnderTheLegacyAxisOrder) {
  ShaderDocument doc(7);
  COrvProperty* material = doc.newMaterial();
  TOrvRef<ITCENode> chess = ShaderDocument::make(material, eChessNode);
  // Two exchanges meet here. The Z axis 0,0,1 has its last two components exchanged to 0,1,0 and
  // goes out as "Y.Axis"; the Y axis 0,1,0 becomes 0,0,1 and goes out as "Z.Axis". The origin
  // changes components but not its name: 1,2,3 is written as 1,3,2.
  chess->asChessNode()->setYAxis({0, 1, 0});
  chess->asChessNode()->setZAxis({0, 0, 1});
  chess->asChessNode()->setOrigin({1, 2, 3});
  completeShape(material, chess.get());
  ShaderDocument::root(material)->addChild(chess.get());
  const std::string file = doc.write(material);
  const std::string vector = "\n\t\t\t X=\"0.000000\"\n\t\t\t Y=\"1.000000\"\n\t\t\t Z=\"0.000000\"/>\n";
  EXPECT_NE(file.find("<Origin\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"3.000000\"\n\t\t\t Z=\"2.000000\"/>"),
            std::string::npos);
  EXPECT_NE(file.find("<Y.Axis" + vector), std::string::npos) << file;
  EXPECT_NE(file.find("<Z.Axis\n\t\t\t X=\"0.000000\"\n\t\t\t Y=\"0.000000\"\n\t\t\t Z=\"1.000000\"/>"),
            std::string::npos);

  COrvProperty* other = doc.newMaterial();
  ASSERT_EQ(doc.read(other, file), 0);
  IChessNode* read = ShaderDocument::root(other)->getChild(0)->asChessNode();
  ASSERT_NE(read, nullptr);
  // Reading has to undo both the exchanged names and the exchanged components, so a client of the
  // same revision gets back the vectors it set.
  EXPECT_EQ(read->getYAxis()->y, 1.0);
  EXPECT_EQ(read->getYAxis()->z, 0.0);
  EXPECT_EQ(read->getZAxis()->z, 1.0);
  EXPECT_EQ(read->getOrigin()->y, 2.0);

  // The current order writes the axes as named.
  ShaderDocument current;
  COrvProperty* plain = current.newMaterial();
  TOrvRef<ITCENode> copy = ShaderDocument::make(plain, eChessNode);
  copy->asChessNode()->setYAxis({0, 1, 0});
  completeShape(plain, copy.get());
  ShaderDocument::root(plain)->addChild(copy.get());
  // The text is the same as in the legacy file above, but here it comes straight from the Y axis
  // 0,1,0 with no exchange.
  EXPECT_NE(current.write(plain).find("<Y.Axis" + vector), std::string::npos);
}

TEST(ShaderFile, CustomDataIsCopiedBothWays) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  TOrvRef<ITCENode> custom = ShaderDocument::make(material, eCustomNode);
  setValues(custom.get());
  ShaderDocument::root(material)->addChild(custom.get());
  const std::string file = doc.write(material);
  // The node has no children, yet an empty "Childs" element is expected, because the reader
  // refuses a custom node without one. The ampersand of the data appears in its escaped form.
  EXPECT_NE(file.find("\t\t<Custom.Data Class=\"Velvet\">\n\t\t\t<Pile Height=\"0.3\">dense &amp; soft</Pile>\n"
                      "\t\t</Custom.Data>\n\t\t<Childs/>\n"),
            std::string::npos)
      << file;
  // The client's data is copied, not shared.
  custom->asCustomNode()->setClass("Changed");
  COrvProperty* other = doc.newMaterial();
  ASSERT_EQ(doc.read(other, file), 0);
  ICustomNode* read = ShaderDocument::root(other)->getChild(0)->asCustomNode();
  ASSERT_NE(read, nullptr);
  // The class was changed on the first node after the file had been written, so the second node
  // has to show the value from the file.
  EXPECT_STREQ(read->getClass(), "Velvet");
  TandrelXML::XIXMLElement* pile = read->getCustomData()->GetFirstElement();
  ASSERT_NE(pile, nullptr);
  EXPECT_STREQ(pile->GetData()->GetText(), "dense & soft");
  EXPECT_EQ(ShaderDocument::root(other)->getChild(0)->getNbChildren(), 0);
}

// Control characters cannot stand in XML text: a URL carries them as percent
// escapes, which read back as the same URL in its escaped form.
TEST(ShaderFile, UrlWithControlCharactersIsEscaped) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  // A hexadecimal escape in a C++ literal swallows every hex digit that follows, so a "b" directly
  // after \x01 would become part of it. The tab and the dot end the two escapes here.
  material->setTextureURL("file:///a\x01\tb\x7F.jpg");
  const std::string file = doc.write(material);
  EXPECT_NE(file.find(">file:///a%01%09b%7F.jpg</URL>"), std::string::npos) << file;
  COrvProperty* other = doc.newMaterial();
  ASSERT_EQ(doc.read(other, file), 0);
  EXPECT_STREQ(other->getTextureURL(), "file:///a%01%09b%7F.jpg");
  // The URL read back contains percent signs, and these must not be escaped again: turning %01
  // into %2501 would make the file grow with every round trip.
  EXPECT_EQ(doc.write(other), file);
}

// A float table of two million values goes out and back whole.
TEST(ShaderFile, TableWithMillionsOfValues) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  TOrvRef<ITCENode> turbulence = ShaderDocument::make(material, eTurbulenceNode);
  ITable* table = turbulence->asTurbulenceNode()->getTable();
  const int size = 2000000;
  table->setSize(size);
  // Every thousandth entry is set, 2000 in all. The largest, 1999000 times 0.5, is 999500, and all
  // of these numbers are exact in a float, so the comparison after reading needs no tolerance.
  for (int i = 0; i < size; i += 1000) table->setValue(i, static_cast<float>(i) * 0.5f);
  completeShape(material, turbulence.get());
  ShaderDocument::root(material)->addChild(turbulence.get());
  const std::string file = doc.write(material);
  COrvProperty* other = doc.newMaterial();
  ASSERT_EQ(doc.read(other, file), 0);
  ITable* read = ShaderDocument::root(other)->getChild(0)->asTurbulenceNode()->getTable();
  ASSERT_EQ(read->getSize(), size);
  // A fatal check ends the loop at the first wrong value instead of reporting up to two thousand
  // of them.
  for (int i = 0; i < size; i += 1000) ASSERT_EQ(read->getValue(i), static_cast<float>(i) * 0.5f) << i;
  // The last index, 1999999, was not set, so it has to come back as zero.
  EXPECT_EQ(read->getValue(size - 1), 0.0f);
}

} // namespace

namespace {

// The public persistence of a material: one "Property" under any element
// (here the client's application data), read back by another material.
TEST(MaterialPersistence, PutInXmlAndInitWithXmlUnderAClientElement) {
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  material->setName("Slate");
  material->setScale(3);
  material->setTextureURL("file:///slate.jpg");
  TandrelXML::XIXMLElement* data = doc.doc->getApplicationData("test");
  ASSERT_NE(data, nullptr);
  // The returned element is the new "Property" itself, while initWithXML below takes the element
  // that contains it. Passing the returned element there would look for a "Property" one level too
  // deep.
  TandrelXML::XIXMLElement* element = material->putInXML(data);
  ASSERT_NE(element, nullptr);
  EXPECT_STREQ(element->GetName(), "Property");

  COrvProperty* other = doc.newMaterial();
  EXPECT_TRUE(other->initWithXML(data));
  EXPECT_STREQ(other->getName(), "Slate");
  EXPECT_EQ(other->getScale(), 3.0);
  EXPECT_STREQ(other->getTextureURL(), "file:///slate.jpg");
  // Both materials sit in one document and share an identifier from here on, so reading a material
  // this way is not a means of making a distinct copy.
  EXPECT_EQ(std::memcmp(other->getId(), material->getId(), sizeof(COrvUUID)), 0) << "the identity is read too";
  EXPECT_EQ(doc.write(other), doc.write(material));

  // An element without "Property" is a failure under the operation's name.
  TandrelXML::XIXMLElement* empty = element->AddElement(element->GetKey("Empty"));
  EXPECT_FALSE(other->initWithXML(empty));
  EXPECT_EQ(doc.feedback.texts(),
            std::vector<std::string>{"Exception in COrvProperty::initWithXML : exception (pointer is NULL)"});
  // The name read earlier is still there after the failed call.
  EXPECT_STREQ(other->getName(), "Slate");
}

// The setter is a plain function pointer, so the lambdas in the table must not capture anything.
struct UnlabelledCase {
  const char* name;
  void (*set)(ITCENode* node);
  const char* message;
};

class UnlabelledValue : public ::testing::TestWithParam<UnlabelledCase> {};

// Values the setters take but the format has no label for fail the write.
TEST_P(UnlabelledValue, WriteFailsWithTheLabelError) {
  // One tree serves both cases: a mapping below the root, with a chess node as its child in place
  // of the leaf that setTextureURL made.
  ShaderDocument doc;
  COrvProperty* material = doc.newMaterial();
  material->setTextureURL("");
  TOrvRef<ITCENode> chess = ShaderDocument::make(material, eChessNode);
  completeShape(material, chess.get());
  ITCENode* mapping = ShaderDocument::root(material)->getChild(0);
  mapping->setChild(0, chess.get());
  // The value is set once the tree is complete, because the geometry case reaches the chess node
  // through child 0 of the mapping.
  GetParam().set(mapping);
  // Result 2 is checked inside write, which then returns no text. The single message expected
  // below shows that the rest of the tree has labels for its values.
  doc.write(material, 2);
  EXPECT_EQ(doc.feedback.texts(), std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnlabelledValue,
    ::testing::Values(UnlabelledCase{"Projection",
                                     [](ITCENode* mapping) { mapping->asMappingNode()->setProjection(9); },
                                     "No label for the value (9) [Planetary..Mapping.UV]"},
                      UnlabelledCase{"ChessGeometry",
                                     [](ITCENode* mapping) { mapping->getChild(0)->asChessNode()->setGeometry(-1); },
                                     "No label for the value (-1) [Cylinder..Cube]"}),
    [](const ::testing::TestParamInfo<UnlabelledCase>& info) { return std::string(info.param.name); });

} // namespace
