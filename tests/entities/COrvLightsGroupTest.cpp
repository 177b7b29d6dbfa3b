// Light groups: the document's default group, defaults of a new group and
// the persistence operations failing cleanly.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "CXMLCursor.h"
#include "DefaultLightsGroupID.h"
#include "OrvUUID.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The document is declared after feedback because its initialiser passes that object's address.
struct LightsGroupFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  void TearDown() override {
    if (doc) doc->release();
  }
};

TEST(DefaultLightsGroupID, HasTheFixedTextForm) {
  // Room for 32 hex digits and the terminating zero.
  char text[33];
  CXMLCursor::formatUUID(defaultLightsGroupID(), text);
  EXPECT_STREQ(text, "F092CFC9DFD311D88A90000D933587A4");
}

// A default identifier is not unique: the document's first group and an added one both carry it
// until setID is called. Code that looks groups up by identifier cannot tell them apart before
// then.
TEST_F(LightsGroupFixture, NewGroupsStartWithTheDefaultIdUntilSet) {
  ASSERT_NE(doc, nullptr);
  TOrvObjectMgr<IOrvLightsGroup>* groups = doc->getLightsGroups();
  // A new document already holds one group, so the added one becomes the second.
  ASSERT_EQ(groups->getNbObjects(), 1);
  IOrvLightsGroup* added = groups->newOrvObject(-1);
  ASSERT_NE(added, nullptr);
  for (IOrvLightsGroup* group : {groups->getOrvObject(0), added}) {
    EXPECT_TRUE(sameUUID(*group->getID(), defaultLightsGroupID()));
    EXPECT_STREQ(group->getName(), "");
    EXPECT_EQ(group->getUIValue(), 0);
  }
  COrvUUID id = newUUID();
  added->setID(id);
  added->setName("Garden");
  added->setUIValue(3);
  EXPECT_TRUE(sameUUID(*added->getID(), id));
  EXPECT_STREQ(added->getName(), "Garden");
  EXPECT_EQ(added->getUIValue(), 3);
  // As with lights, null clears the name, and the getter returns an empty string.
  added->setName(nullptr);
  EXPECT_STREQ(added->getName(), "");
  // Changing the added group leaves the first one's identifier alone, so the default is a value
  // held by each group and not shared storage.
  EXPECT_TRUE(sameUUID(*groups->getOrvObject(0)->getID(), defaultLightsGroupID()));
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LightsGroupFixture, PersistenceFailsCleanly) {
  IOrvLightsGroup* group = doc->getLightsGroups()->getOrvObject(0);
  EXPECT_EQ(group->putInXML(nullptr), nullptr);
  EXPECT_FALSE(group->initWithXML(nullptr));
  // Exactly two messages, in call order, each naming the interface and the operation that failed.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvLightsGroup::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvLightsGroup::initWithXML : exception (pointer is NULL)"}));
}

} // namespace
