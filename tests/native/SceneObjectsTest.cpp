// Billboards, the object definition and object instances in native documents:
// a hand-written document read and saved again byte for byte, the values the
// model gets from it, damaged and missing items, and the axis order of the
// client that reads it.
#include <gtest/gtest.h>
#if defined(ORV_HAVE_LIBXML2)
#include <libxml/parser.h>
#endif

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "C3DPlant.h"
#include "COrvBBObjectInstance.h"
#include "COrvObjectInstance.h"
#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Reads one hand-written fixture, whole or with a single piece of text replaced, and checks the
// model values, the result code, the messages and the bytes of a new save. Most tests go from
// fixture or changed through load into a Document, then look at the model or pass it to save for
// comparison. Indexes such as instance 0 or billboard 1 follow the order in the fixture, so
// reordering it breaks the expectations. Damage falls into two kinds: a lost required item fails
// the read with one message, while damaged placement or billboard data is passed over silently.
std::string fixture(const char* name) {
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Uses EXPECT because the ASSERT macros can't be used in a function that returns a value. After a
// failed write the test is marked failed but goes on with whatever bytes the stream holds.
std::string save(COrvMgr* doc) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), 0);
  return stream.bytes();
}

int load(COrvMgr* doc, const std::string& bytes) {
  MemoryStream stream(bytes);
  return doc->read(&stream);
}

#if defined(ORV_HAVE_LIBXML2)
bool parsesWithLibxml2(const std::string& text) {
  // The parser's own messages are switched off and network access is barred; only the answer
  // counts, null meaning that the text is not well formed.
  xmlDocPtr parsed = xmlReadMemory(text.data(), static_cast<int>(text.size()), "document.orv", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = parsed != nullptr;
  // Freeing a null document does nothing, so the failed parse needs no branch.
  xmlFreeDoc(parsed);
  return ok;
}
#endif

// The document's messages besides the two that a document without points
// and polygons always gives when it is read.
std::vector<std::string> messages(const RecordingFeedback& feedback) {
  // Only exact matches are dropped and the order is kept, so tests can compare the whole list and
  // notice any extra message.
  std::vector<std::string> kept;
  for (const std::string& text : feedback.texts())
    if (text != "Numbers of points seems wrong" && text != "Numbers of polygons seems wrong") kept.push_back(text);
  return kept;
}

// Owns one document for a test. Releasing it in the destructor also covers a test that an ASSERT
// leaves early.
struct Document {
  explicit Document(int revision = ORV_VERSION_CURRENT) : doc(orv_new_mgr(revision, &feedback, nullptr)) {}
  ~Document() { doc->release(); }
  // Has to stay ahead of doc: the constructor passes its address on, and it must outlive the
  // release in the destructor.
  RecordingFeedback feedback;
  COrvMgr* doc;
};

// The objects fixture with one piece of text replaced.
std::string changed(const std::string& from, const std::string& to) {
  std::string text = fixture("objects.orv");
  // Only the first occurrence is replaced, so where a piece of text repeats, the pattern has to
  // carry enough context to hit the intended item.
  std::size_t at = text.find(from);
  // The text returned here is no XML, so a pattern that no longer fits the fixture can't pass
  // unnoticed as a test of the unchanged document.
  if (at == std::string::npos) return "(fixture lacks " + from + ")";
  return text.replace(at, from.size(), to);
}

} // namespace

TEST(SceneObjects, ReadAndSavedAgainByteForByte) {
  const std::string input = fixture("objects.orv");
  // Without this, an unreadable fixture would show up only as a failed read.
  ASSERT_FALSE(input.empty());
  Document d;
  ASSERT_EQ(load(d.doc, input), 0) << ::testing::PrintToString(d.feedback.texts());
  const std::string output = save(d.doc);
  EXPECT_EQ(output, input);
  // Checked after the save, so it covers messages from both the read and the write.
  EXPECT_TRUE(messages(d.feedback).empty()) << ::testing::PrintToString(d.feedback.texts());
#if defined(ORV_HAVE_LIBXML2)
  EXPECT_TRUE(parsesWithLibxml2(output));
#endif
}

TEST(SceneObjects, ModelValuesFromTheDocument) {
  Document d;
  ASSERT_EQ(load(d.doc, fixture("objects.orv")), 0);
  COrvMgrEx* ex = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  ASSERT_EQ(ex->getBBMgrData()->getNbObjects(), 2);
  IOrvBBMgrData* tree = ex->getBBMgrData()->getOrvObject(0);
  // The file holds the property as hex digits, "0000BEEF", and the model gives the number.
  EXPECT_EQ(tree->getProperty(), 0xBEEF);
  ASSERT_EQ(tree->getQuads()->getNbObjects(), 2);
  // Compared as unsigned to check the bit pattern; as a signed 32-bit number the same value is -2.
  EXPECT_EQ(static_cast<unsigned>(tree->getQuads()->getOrvObject(1)->getValue()), 0xFFFFFFFEu);
  EXPECT_EQ(tree->getQuads()->getOrvObject(1)->getTriangle()[2].y, 1.0);
  EXPECT_STREQ(tree->getTexture()->getURL(), "file:///textures/tree.png");
  EXPECT_TRUE(tree->getTexture()->getCutOut1Used());
  EXPECT_FALSE(tree->getTexture()->getCutOut2Used());
  EXPECT_EQ(tree->getTexture()->getCutOut1()->green, 255);
  IOrvBillboard* board = tree->getBillboard();
  ASSERT_EQ(board->getNames()->getNbObjects(), 2);
  // A language is two letters packed into one number, the first in the high byte: 'f' is 102 and
  // 'r' is 114, so "fr" is 102 * 256 + 114 = 26226.
  EXPECT_EQ(board->getNames()->getOrvObject(1)->getLanguage(), 'f' * 256 + 'r');
  EXPECT_STREQ(board->getNames()->getOrvObject(1)->getName(), "Arbre");
  EXPECT_EQ(board->getKind(), 2);
  EXPECT_EQ(board->getNbFaces(), 3);
  EXPECT_TRUE(board->getAnimate());
  EXPECT_EQ(board->getScale(), 2.5);
  // An entry without names still answers with a list, an empty one, so callers can count without a
  // null check.
  EXPECT_EQ(ex->getBBMgrData()->getOrvObject(1)->getBillboard()->getNames()->getNbObjects(), 0);

  IOrvOrvObjectDefinition* definition = d.doc->getObjectDefinition();
  EXPECT_STREQ(definition->getClassName(), "3DPlant");
  // Asserted because the lines below go through this pointer, and a null would end the whole test
  // program instead of failing one test.
  ASSERT_NE(definition->as3DPlant(), nullptr);
  EXPECT_EQ(definition->as3DPlant()->getPlantType(), 8);
  ASSERT_EQ(definition->as3DPlant()->getPlantSetups()->getNbObjects(), 2);
  IOrv3DPlant::IPlantSetUp* spring = definition->as3DPlant()->getPlantSetups()->getOrvObject(0);
  EXPECT_EQ(spring->getColor(), 2);
  EXPECT_EQ(spring->getEndTime()->getMinute(), 30);
  EXPECT_EQ(definition->as3DPlant()->getPlantSetups()->getOrvObject(1)->getColor(), -1);
  EXPECT_EQ(definition->getPlacement(), 0);
  EXPECT_EQ(definition->getModelOrigin(), 1);
  EXPECT_EQ(definition->getModelRotationMatrix()->m[0], 0.5);
  EXPECT_EQ(definition->getModelPosition()->z, 30.0);
  EXPECT_EQ(definition->getUIValue(), 7);
  EXPECT_STREQ(definition->getComment()->getText('d' * 256 + 'e'), "Baum");

  TOrvObjectMgr<IOrvObjectInstance>* instances = d.doc->getObjectInstances();
  // The five instances are of different kinds, in this order: a plant, a billboard, an object
  // instance, an object light and a plain model. Each is recognised below by which accessor
  // answers non-null.
  ASSERT_EQ(instances->getNbObjects(), 5);
  IOrvObjectInstance* oak = instances->getOrvObject(0);
  EXPECT_STREQ(oak->getName(), "Oak 1");
  ASSERT_NE(oak->as3DPlantRef(), nullptr);
  EXPECT_TRUE(oak->as3DPlantRef()->getHeliodonAttached());
  EXPECT_EQ(oak->as3DPlantRef()->getColor(), 1);
  EXPECT_EQ(oak->as3DPlantRef()->getTime()->getYear(), 2006);
  EXPECT_TRUE(oak->getCoordinatesLocked());
  EXPECT_FALSE(oak->getScaleLocked());
  EXPECT_EQ(oak->getScale()->z, 2.0);
  // The flip, render and size getters are called on the concrete class, so the interface pointer
  // has to be cast down first.
  auto* card = dynamic_cast<COrvBBObjectInstance*>(instances->getOrvObject(1)->asBBObjectInstance());
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->orientWithCamera());
  EXPECT_FALSE(card->verticalFlip());
  EXPECT_TRUE(card->horizontalFlip());
  // The fixture's label "Normal" reads as 0. The default is 1, as the damaged billboard test
  // shows, so this value really comes from the file.
  EXPECT_EQ(card->renderType(), 0);
  EXPECT_EQ(card->roughness(), 500.0);
  EXPECT_EQ(card->kind(), 2);
  EXPECT_EQ(card->definitionSize(), 300.0);
  EXPECT_NE(instances->getOrvObject(2)->asOrvObjectInstance(), nullptr);
  EXPECT_NE(instances->getOrvObject(3)->asObjectLightRef(), nullptr);
  IOrvObjectInstance* model = instances->getOrvObject(4);
  // An accessor for another kind answers null, which is how a caller tells the kinds apart.
  EXPECT_EQ(model->asOrvObjectInstance(), nullptr);
  COrvVector minimum, maximum;
  model->getBoundingBox(minimum, maximum);
  EXPECT_EQ(minimum.y, -20.0);
  EXPECT_EQ(maximum.z, 30.0);
}

// A client of the older axis order gets the second and third coordinates
// exchanged, and saves them back in the file's order.
TEST(SceneObjects, RevisionSevenAndEightReadTheSameDocument) {
  for (int revision : {7, 8}) {
    Document d(revision);
    ASSERT_EQ(load(d.doc, fixture("objects.orv")), 0) << revision;
    // The file holds 100, 200, 0. Revision 8 gets it unchanged, while revision 7 gets 100, 0, 200.
    const COrvVector* translation = d.doc->getObjectInstances()->getOrvObject(0)->getTranslation();
    EXPECT_EQ(translation->x, 100.0) << revision;
    EXPECT_EQ(translation->y, revision < 8 ? 0.0 : 200.0) << revision;
    EXPECT_EQ(translation->z, revision < 8 ? 200.0 : 0.0) << revision;
    const COrvVector* anchor = d.doc->getObjectDefinition()->getAnchor();
    // The anchor's third coordinate in the file is -5, which a revision 7 client finds in y.
    EXPECT_EQ(anchor->y, revision < 8 ? -5.0 : 0.0) << revision;
    // Matches only if the exchange made on reading is undone on writing; doing it on one side
    // alone would swap the coordinates in the saved file.
    EXPECT_EQ(save(d.doc), fixture("objects.orv")) << revision;
  }
}

// The values after a damaged one keep theirs; name, identifiers and class
// still come from the document, and the box is the empty box.
TEST(SceneObjects, DamagedTriangleEndsThePlacementValues) {
  // The pattern takes in the parent tag and its tabs to pin the change to a point directly under
  // Triangle.Coord. With Pt.0 renamed, the triangle's first point can't be found.
  const std::string damaged =
      changed("\t\t\t<Triangle.Coord>\n\t\t\t\t<Pt.0", "\t\t\t<Triangle.Coord>\n\t\t\t\t<Pt.9");
  Document d;
  ASSERT_EQ(load(d.doc, damaged), 0) << ::testing::PrintToString(d.feedback.texts());
  IOrvObjectInstance* oak = d.doc->getObjectInstances()->getOrvObject(0);
  EXPECT_STREQ(oak->getName(), "Oak 1");
  EXPECT_STREQ(oak->getClassName(), "3DPlant");
  // The identifier in the file starts with the bytes 00 01 02 03, and the first of them becomes
  // the lowest byte of data1, hence 0x03020100.
  EXPECT_EQ(oak->getId()->data1, 0x03020100u);
  EXPECT_EQ(oak->getTriangleId(), 12) << "read before the damaged value";
  EXPECT_EQ(oak->getAnchorPosition()->x, 0.0) << "after it: the default";
  EXPECT_EQ(oak->getUIValue(), -1);
  EXPECT_FALSE(oak->getCoordinatesLocked());
  COrvVector minimum, maximum;
  oak->getBoundingBox(minimum, maximum);
  // In the empty box the minimum lies above the maximum, 1e30 against -1e30, so code that takes a
  // size from it gets a negative one and has to test for this first.
  EXPECT_EQ(minimum.x, 1e30);
  EXPECT_EQ(maximum.x, -1e30);
  // The damage leaves no trace in the result code or the messages; only the default values reveal
  // it.
  EXPECT_TRUE(messages(d.feedback).empty()) << ::testing::PrintToString(d.feedback.texts());
}

TEST(SceneObjects, RequiredItemsFailTheRead) {
  struct Case {
    const char* name;
    std::string from, to, message;
  };
  // Items are lost either by cutting the text out or by renaming the tag, and both end in the same
  // null pointer message. The bad identifier swaps the digit 9 for G and keeps its 32 characters,
  // so it fails for the digit and not for the length. The colour message names the rejected label
  // and the range of allowed ones.
  const std::vector<Case> cases = {
      {"instance name", "<Name en=\"Oak 1\"/>", "", "exception (pointer is NULL)"},
      {"instance class", "<Class en=\"Billboard\"/>", "", "exception (pointer is NULL)"},
      {"instance data", "<Instance.Data File=", "<Instance.Info File=", "exception (pointer is NULL)"},
      {"instance identifier", "\t\t\t Id=\"000102030405060708090A0B0C0D0E0F\"\n", "", "exception (pointer is NULL)"},
      {"instance identifier digits", "Id=\"000102030405060708090A0B0C0D0E0F\"", "Id=\"0001020304050607080G0A0B0C0D0E0F\"",
       "Invalid hex value"},
      {"definition light group", "\t\t LightGroupID=\"F092CFC9DFD311D88A90000D933587A4\"\n", "",
       "exception (pointer is NULL)"},
      {"definition data", "\t\t<Object.Data", "\t\t<Object.Gone", "exception (pointer is NULL)"},
      {"billboard property", "<Mgr.Info Property=\"0000BEEF\">", "<Mgr.Info Property=\"ZZ\">", "Unknown reading error"},
      {"quad triangle", "000000FF<Triangle>", "000000FF<Trigon>", "exception (pointer is NULL)"},
      {"billboard texture", "\t\t\t<Texture>", "\t\t\t<Textures>", "exception (pointer is NULL)"},
      {"plant colour", "Color=\"Orange\"", "Color=\"Green\"", "Invalid label (Green) [Undefined..Orange]"},
  };
  for (const Case& c : cases) {
    // A new document for each case, so nothing left by a failed read carries over to the next.
    Document d;
    EXPECT_EQ(load(d.doc, changed(c.from, c.to)), 1) << c.name;
    // Comparing the whole list also demands that the failure is reported exactly once.
    EXPECT_EQ(messages(d.feedback), std::vector<std::string>{c.message}) << c.name;
  }
}

// An empty class writes an empty element and leaves the document's
// definition as it was when read.
TEST(SceneObjects, DefinitionWithoutClass) {
  Document d;
  IOrvOrvObjectDefinition* definition = d.doc->getObjectDefinition();
  // Set while the class is still empty. The element is then written without content, so 42 is not
  // in the saved text.
  definition->setUIValue(42);
  const std::string text = save(d.doc);
  EXPECT_NE(text.find("\n\t<Object.Definition/>\n"), std::string::npos);
  // Class and plant type are set after the save, so the text knows nothing of them. Reading it
  // back into the same document must leave both alone.
  definition->setClassName("3DPlant");
  definition->as3DPlant()->setPlantType(3);
  ASSERT_EQ(load(d.doc, text), 0);
  EXPECT_STREQ(definition->getClassName(), "3DPlant");
  ASSERT_NE(definition->as3DPlant(), nullptr);
  EXPECT_EQ(definition->as3DPlant()->getPlantType(), 3);
  // This 42 is the value set at the start, still in the document, and not one read back.
  EXPECT_EQ(definition->getUIValue(), 42);
}

// A billboard instance whose data is damaged keeps the values from the
// damaged one on.
TEST(SceneObjects, DamagedBillboardDataIsSwallowed) {
  Document d;
  // "Glow" is not a known render type. Unlike the unknown plant colour above, which fails the
  // read, it only ends the reading of this instance's data, and the result stays 0.
  ASSERT_EQ(load(d.doc, changed("Render.Type=\"Normal\"", "Render.Type=\"Glow\"")), 0)
      << ::testing::PrintToString(d.feedback.texts());
  auto* card = dynamic_cast<COrvBBObjectInstance*>(d.doc->getObjectInstances()->getOrvObject(1)->asBBObjectInstance());
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->horizontalFlip()) << "read before the damaged value";
  // From here on the defaults show: render type 1, roughness 700, kind 1 and size 100, where the
  // intact fixture gives 0, 500, 2 and 300.
  EXPECT_EQ(card->renderType(), 1);
  EXPECT_EQ(card->shininess(), 0.5);
  EXPECT_EQ(card->roughness(), 700.0);
  EXPECT_EQ(card->kind(), 1);
  EXPECT_EQ(card->definitionSize(), 100.0);
  EXPECT_TRUE(messages(d.feedback).empty()) << ::testing::PrintToString(d.feedback.texts());
}

// A billboard entry without names writes no "Names" and reads back without.
TEST(SceneObjects, BillboardWithoutNames) {
  Document d;
  COrvMgrEx* ex = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  IOrvBBMgrData* entry = ex->getBBMgrData()->newOrvObject(-1);
  ASSERT_NE(entry, nullptr);
  const std::string text = save(d.doc);
  EXPECT_EQ(text.find("<Names"), std::string::npos);
  // Behavior follows directly on the opening Bb.Info tag, which confirms that no names element,
  // not even an empty one, comes before it. "Uniface" is the kind written for an entry nobody has
  // set.
  EXPECT_NE(text.find("\t\t\t<Bb.Info>\n\t\t\t\t<Behavior Kind=\"Uniface\"/>\n"), std::string::npos) << text;
  Document other;
  ASSERT_EQ(load(other.doc, text), 0);
  COrvMgrEx* otherEx = other.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  ASSERT_EQ(otherEx->getBBMgrData()->getNbObjects(), 1);
  EXPECT_EQ(otherEx->getBBMgrData()->getOrvObject(0)->getBillboard()->getNames()->getNbObjects(), 0);
  const std::string again = save(other.doc);
  // Only the text ahead of the instances is compared. If the tag were absent, find would give npos
  // and substr would take the whole text.
  EXPECT_EQ(again.substr(0, again.find("<Object.Instances")), text.substr(0, text.find("<Object.Instances")));
}

// Values set by a client reach the saved delegate data, and read back alike.
TEST(SceneObjects, DelegateValuesSetByTheClient) {
  Document d;
  IOrvObjectInstance* plant = d.doc->getObjectInstances()->newOrvObject(-1);
  // The class has to be set first: the plant accessor is used straight afterwards without a null
  // check.
  ASSERT_TRUE(plant->setClassName("3DPlant"));
  plant->as3DPlantRef()->setColor(8);
  plant->as3DPlantRef()->getTime()->setMonth(12);
  IOrvOrvObjectDefinition* definition = d.doc->getObjectDefinition();
  ASSERT_TRUE(definition->setClassName("3DPlant"));
  definition->as3DPlant()->setPlantType(5);
  definition->as3DPlant()->getPlantSetups()->newOrvObject(-1)->setColor(4);
  const std::string text = save(d.doc);
  // The client sets numbers and the file holds labels: colour 8 is written as "Brown" and plant
  // type 5 as "PalmTree". The reads below check the way back.
  EXPECT_NE(text.find("<Instance.Data Color=\"Brown\">"), std::string::npos);
  EXPECT_NE(text.find("<Object.Data Plant.Type=\"PalmTree\">"), std::string::npos);
  Document other;
  ASSERT_EQ(load(other.doc, text), 0);
  IOrvObjectInstance* read = other.doc->getObjectInstances()->getOrvObject(0);
  ASSERT_NE(read->as3DPlantRef(), nullptr);
  EXPECT_EQ(read->as3DPlantRef()->getColor(), 8);
  EXPECT_EQ(read->as3DPlantRef()->getTime()->getMonth(), 12);
  ASSERT_NE(other.doc->getObjectDefinition()->as3DPlant(), nullptr);
  EXPECT_EQ(other.doc->getObjectDefinition()->as3DPlant()->getPlantType(), 5);
  EXPECT_EQ(other.doc->getObjectDefinition()->as3DPlant()->getPlantSetups()->getOrvObject(0)->getColor(), 4);
  // A second save equal to the first also covers the values not checked one by one above.
  EXPECT_EQ(save(other.doc), text);
}
