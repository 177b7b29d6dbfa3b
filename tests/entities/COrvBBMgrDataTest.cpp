// Billboard entries of the document: the billboard record with its names, the
// quads, the property value and the texture; copies and persistence, refused
// cleanly in this build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvBBMgrData.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The entry is reached through the document's extended manager and belongs to the document. It is
// never released separately, and it must not be used after doc is released or replaced.
struct BillboardFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = nullptr;
  IOrvBBMgrData* entry = nullptr;
  void open(int revision) {
    // SetUp has already opened a document at the current revision, so a test asking for another
    // one replaces it here. Both doc and entry change, and pointers taken from the old entry
    // become invalid.
    if (doc) doc->release();
    doc = COrvMgr::createDocument(&feedback, nullptr, static_cast<EVersionORV>(revision));
    ASSERT_NE(doc, nullptr);
    COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
    ASSERT_NE(ex, nullptr);
    entry = ex->getBBMgrData()->newOrvObject(-1);
    ASSERT_NE(entry, nullptr);
  }
  void SetUp() override { open(ORV_VERSION_CURRENT); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(BillboardFixture, NewEntryHasItsDefaults) {
  const IOrvBillboard* billboard = entry->getBillboard();
  ASSERT_NE(billboard, nullptr);
  // The const pointer above is used for reading values; the names are fetched through the entry
  // again, as a non-const billboard.
  EXPECT_EQ(entry->getBillboard()->getNames()->getNbObjects(), 0);
  EXPECT_EQ(billboard->getKind(), 1);
  EXPECT_EQ(billboard->getNbFaces(), 0);
  EXPECT_FALSE(billboard->getAnimate());
  EXPECT_EQ(billboard->getScale(), 1.0);
  EXPECT_EQ(entry->getQuads()->getNbObjects(), 0);
  EXPECT_EQ(entry->getProperty(), 0);
  // The texture exists from the start and has an empty URL, so callers can fill it in without
  // creating it.
  ASSERT_NE(entry->getTexture(), nullptr);
  EXPECT_STREQ(entry->getTexture()->getURL(), "");
  EXPECT_TRUE(feedback.texts().empty());
}

// (0, 1, 0) in the legacy axis order: the current order has it as (0, 0, 1).
TEST_F(BillboardFixture, NormalFollowsTheClientAxisOrder) {
  // The expected x is 0 in both orders, so the table holds just y and z. ORV_VERSION_AXES is the
  // first revision with the current order; one below it still gives y = 1, z = 0.
  struct Case {
    int revision;
    double y, z;
  };
  for (const Case& c : {Case{ORV_VERSION_CURRENT, 0, 1}, Case{ORV_VERSION_AXES, 0, 1}, Case{ORV_VERSION_AXES - 1, 1, 0},
                        Case{ORV_VERSION_OLDEST, 1, 0}}) {
    // Adds the revision to failure messages inside the loop body, including those raised within
    // open().
    SCOPED_TRACE(c.revision);
    open(c.revision);
    const COrvVector* normal = entry->getBillboard()->getNormal();
    EXPECT_EQ(normal->x, 0.0);
    EXPECT_EQ(normal->y, c.y);
    EXPECT_EQ(normal->z, c.z);
  }
}

TEST_F(BillboardFixture, NamesQuadsAndValuesAreStoredUnchecked) {
  IOrvBillboard* billboard = entry->getBillboard();
  IOrvBillboard::IOrvBBName* name = billboard->getNames()->newOrvObject(-1);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getLanguage(), 0);
  EXPECT_STREQ(name->getName(), "");
  name->setLanguage(0x6672);
  name->setName("Arbre");
  EXPECT_EQ(name->getLanguage(), 0x6672);
  EXPECT_STREQ(name->getName(), "Arbre");
  // A null name clears the stored text, and the getter then returns an empty string.
  name->setName(nullptr);
  EXPECT_STREQ(name->getName(), "");
  // These values lie outside anything sensible on purpose: a negative face count or scale has to
  // come back unchanged, with no message.
  billboard->setKind(7);
  billboard->setNbFaces(-3);
  billboard->setScale(-2.5);
  billboard->setNormal({1, 2, 3});
  EXPECT_EQ(billboard->getKind(), 7);
  EXPECT_EQ(billboard->getNbFaces(), -3);
  EXPECT_EQ(billboard->getScale(), -2.5);
  EXPECT_EQ(billboard->getNormal()->z, 3.0);

  IOrvQuad* quad = entry->getQuads()->newOrvObject(-1);
  ASSERT_NE(quad, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(quad->getTriangle()[i].x, 0.0);
    EXPECT_EQ(quad->getTriangle()[i].z, 0.0);
  }
  EXPECT_EQ(quad->getValue(), 0);
  // The setter takes a pointer to the first of three corners, so the array must hold at least
  // three vectors.
  const COrvVector corners[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  quad->setTriangle(corners);
  quad->setTriangle(nullptr);  // changes nothing
  // The value does not fit a positive int, so it is stored as a negative number with the same 32
  // bits. Casting back to unsigned for the comparison shows that no bit was lost.
  quad->setValue(static_cast<int>(0xDEADBEEFu));
  EXPECT_EQ(quad->getTriangle()[2].y, 8.0);
  EXPECT_EQ(static_cast<unsigned>(quad->getValue()), 0xDEADBEEFu);
  // Sets the highest and the lowest bit, so a property cut short at either end would be noticed.
  entry->setProperty(static_cast<int>(0x80000001u));
  EXPECT_EQ(static_cast<unsigned>(entry->getProperty()), 0x80000001u);
  EXPECT_TRUE(feedback.texts().empty());
}

TEST_F(BillboardFixture, CopyIsDeepAndKeepsTheTextureReportingHere) {
  entry->getBillboard()->getNames()->newOrvObject(-1)->setName("Tree");
  entry->getBillboard()->setAnimate(true);
  entry->getQuads()->newOrvObject(-1)->setValue(5);
  entry->getQuads()->newOrvObject(-1)->setValue(6);
  entry->setProperty(9);
  entry->getTexture()->setURL("file:///tmp/tree.jpg");
  entry->getTexture()->setWidth(2.0);

  // The second document has its own feedback, which lets the end of the test tell which document
  // received a message.
  RecordingFeedback otherFeedback;
  COrvMgr* other = COrvMgr::createDocument(&otherFeedback);
  ASSERT_NE(other, nullptr);
  auto* target = static_cast<COrvBBMgrData*>(other->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getBBMgrData()->newOrvObject(-1));
  // The target starts with a quad of its own. The copy has to replace it: the result is the two
  // values 5 and 6, not three quads starting with 1.
  target->getQuads()->newOrvObject(-1)->setValue(1);
  target->copyFrom(*static_cast<COrvBBMgrData*>(entry));
  ASSERT_EQ(target->getBillboard()->getNames()->getNbObjects(), 1);
  // Different addresses show that the name was duplicated and is not shared. Sharing would tie the
  // target to an object owned by the first document.
  EXPECT_NE(target->getBillboard()->getNames()->getOrvObject(0), entry->getBillboard()->getNames()->getOrvObject(0));
  EXPECT_STREQ(target->getBillboard()->getNames()->getOrvObject(0)->getName(), "Tree");
  EXPECT_TRUE(target->getBillboard()->getAnimate());
  ASSERT_EQ(target->getQuads()->getNbObjects(), 2);
  EXPECT_EQ(target->getQuads()->getOrvObject(0)->getValue(), 5);
  EXPECT_EQ(target->getQuads()->getOrvObject(1)->getValue(), 6);
  EXPECT_EQ(target->getProperty(), 9);
  EXPECT_STREQ(target->getTexture()->getURL(), "file:///tmp/tree.jpg");
  EXPECT_EQ(target->getTexture()->getWidth(), 2.0);
  // The content comes from the source, but the texture stays attached to the document that holds
  // the target.
  EXPECT_EQ(target->texture().document(), static_cast<COrvBBMgrData*>(target)->document());

  // The copy's collections report to its own document.
  feedback.clear();
  // Index 7 is beyond the two copied quads, so the call provokes one message. It must reach the
  // second document's feedback and leave the first one's empty.
  target->getQuads()->getOrvObject(7);
  EXPECT_TRUE(feedback.texts().empty());
  EXPECT_EQ(otherFeedback.texts().size(), 1u);
  // The fixture releases just its own document, so the second one is released by hand, while
  // otherFeedback is still alive.
  other->release();
}

TEST_F(BillboardFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(entry->putInXML(nullptr), nullptr);
  EXPECT_FALSE(entry->initWithXML(nullptr));
  // Both calls turn the failure into an ordinary return value, null or false, and leave one
  // message each.
  EXPECT_EQ(feedback.texts(),
            (std::vector<std::string>{"Exception in IOrvBBMgrData::putInXML : exception (pointer is NULL)",
                                      "Exception in IOrvBBMgrData::initWithXML : exception (pointer is NULL)"}));
}
