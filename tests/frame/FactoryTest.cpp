// The library's entry points: versions, file types and the document factory.
#include <gtest/gtest.h>

#include <cstring>

#include "COrvR.h"
#include "CORV.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks what a client meets first: the version numbers, the file type list and the factory that
// accepts or refuses its revision. The revisions are parameterised cases, each run once with a
// feedback object and once without. Created documents then show which axis convention their
// revision selects and how the extended interface, which has a version check of its own, is handed
// out. Each test disposes of the documents it made.
struct RevisionCase {
  int revision;
  bool accepted;
  const char* message;
};

class FactoryRevision : public ::testing::TestWithParam<RevisionCase> {};

TEST_P(FactoryRevision, AcceptsFiveToTwentyAndReportsOthers) {
  const RevisionCase& c = GetParam();
  RecordingFeedback feedback;
  COrvMgr* document = orv_new_mgr(c.revision, &feedback, nullptr);
  if (c.accepted) {
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(feedback.messages.empty());
    document->release();
  } else {
    EXPECT_EQ(document, nullptr);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, c.message);
    // There is no document when the factory refuses, so the message names none.
    EXPECT_EQ(feedback.messages[0].document, nullptr);
  }
  // Without a feedback object a refusal is silent and a success still works.
  COrvMgr* silent = orv_new_mgr(c.revision, nullptr, nullptr);
  EXPECT_EQ(silent != nullptr, c.accepted);
  // Ended by delete, where the branch above uses release, so both ways are run for each accepted
  // revision.
  if (silent) delete silent;
}

// 5 and 20 are the ends of the accepted range, 4 and 21 their neighbours outside. 7 and 8 lie on
// the two sides of the axis change. Too old and too new get different texts.
INSTANTIATE_TEST_SUITE_P(Revisions, FactoryRevision,
                         ::testing::Values(RevisionCase{4, false, "Client is obsolete for this Orv Library!"},
                                           RevisionCase{-1, false, "Client is obsolete for this Orv Library!"},
                                           RevisionCase{5, true, ""}, RevisionCase{7, true, ""},
                                           RevisionCase{8, true, ""}, RevisionCase{20, true, ""},
                                           RevisionCase{21, false, "Client is newer than Orv Library!"}));

TEST(Factory, RevisionDecidesTheAxisConvention) {
  for (int revision : {5, 7, 8, 20}) {
    COrvMgr* document = orv_new_mgr(revision, nullptr, nullptr);
    ASSERT_NE(document, nullptr);
    // 5 and 7 give legacy axes, 8 and 20 do not.
    EXPECT_EQ(dynamic_cast<CORV*>(document)->legacyAxes(), revision < 8) << revision;
    document->release();
  }
}

TEST(Factory, VersionQueries) {
  EXPECT_EQ(orv_get_version(), 20);
  EXPECT_EQ(orv_get_extended_version(), 5);
  EXPECT_EQ(COrvMgr::getORVVersion(), ORV_VERSION_CURRENT);
  EXPECT_EQ(COrvMgr::getExtendedOrvVersion(), ORV_EXTENDED_VERSION_CURRENT);
}

TEST(Factory, FileTypeListHoldsFourRecordsAndIsStable) {
  const COrvFileType* const* list = orv_get_file_type_list();
  // Compares addresses, so both entry points have to hand out the same list and not equal copies.
  ASSERT_EQ(list, COrvMgr::getFileTypeList());
  struct Expected {
    const char* extension;
    const char* type;
    const char* creator;
    const char* name;
  } expected[] = {{".orv", "TEXT", "alhe", "Velmorine (.orv)"},
                  {".oof", "TEXT", "alhe", "Velmorine Object (.oof)"},
                  {".opt", "TEXT", "ORV2", "Vel*morine (.opt)"},
                  {".osd", "TEXT", "alhe", "Velmorine Dev (.osd)"}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(list[i], nullptr);
    EXPECT_STREQ(list[i]->extension, expected[i].extension);
    // memcmp takes the bytes in memory order; on a little-endian machine the first of them is the
    // lowest byte of the number.
    EXPECT_EQ(std::memcmp(&list[i]->fileType, expected[i].type, 4), 0) << "first character in the lowest byte";
    EXPECT_EQ(std::memcmp(&list[i]->creator, expected[i].creator, 4), 0);
    EXPECT_EQ(list[i]->kind, 6);
    EXPECT_STREQ(list[i]->name, expected[i].name);
  }
  // A null entry ends the list, so it can be walked without a count.
  EXPECT_EQ(list[4], nullptr);
}

TEST(Factory, ExtendedInterfaceNegotiation) {
  RecordingFeedback feedback;
  COrvMgr* document = COrvMgr::createDocument(&feedback);
  ASSERT_NE(document, nullptr);
  // 4 and 6 are the neighbours of the current extended version, 5.
  EXPECT_EQ(document->getMgrEx(static_cast<EExtendedVersionORV>(4)), nullptr);
  EXPECT_EQ(document->getMgrEx(static_cast<EExtendedVersionORV>(6)), nullptr);
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Client is obsolete for this Orv Library!",
                                                        "Client is newer than Orv Library!"}));
  // Here the document already exists, so the message names it, unlike a refusal by the factory.
  EXPECT_EQ(feedback.messages[0].document, document);
  COrvMgrEx* ex = document->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  ASSERT_NE(ex, nullptr);
  // The extended interface answers with the document's own list, not a second one.
  EXPECT_EQ(ex->getParallelViews(), document->getParallelViews());
  document->release();
}

} // namespace
