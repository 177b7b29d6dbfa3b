// The document manager: default content, language, matrix and axis conversions,
// free materials, reporting and the reserved interface slots.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "CORV.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Exercises documents built through the library's entry function. Tests get theirs from make(),
// which casts the returned manager to the concrete class; the fixture has no teardown, so a test
// releases its document itself. The recording feedback is shared by the documents of one test and
// has to outlive them. The revision given to make() decides the axis convention and whether the
// matrix applies, which the parameterised conversion cases work through. The reserved-slot tests
// end the process and therefore run in a child.
struct DocumentFixture : ::testing::Test {
  RecordingFeedback feedback;
  CORV* make(int revision = 20) {
    return dynamic_cast<CORV*>(orv_new_mgr(revision, &feedback, nullptr));
  }
};

TEST_F(DocumentFixture, NewDocumentContent) {
  CORV* doc = make();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->getHeliodons()->getNbObjects(), 1);
  EXPECT_NE(doc->getHeliodon(), nullptr);
  EXPECT_EQ(doc->getLightsGroups()->getNbObjects(), 1);
  EXPECT_EQ(doc->getAnimations()->getNbObjects(), 1);
  EXPECT_EQ(doc->getPanoramas()->getNbObjects(), 1);
  EXPECT_EQ(doc->getCameras()->getNbObjects(), 0);
  EXPECT_EQ(doc->getPoints()->getNbObjects(), 0);
  EXPECT_EQ(doc->getPolygons()->getNbObjects(), 0);
  EXPECT_EQ(doc->getObjectInstances()->getNbObjects(), 0);
  EXPECT_EQ(doc->getCameraPaths()->getNbObjects(), 0);
  EXPECT_EQ(doc->getPanoNodes()->getNbObjects(), 0);
  EXPECT_EQ(doc->getPanoLinks()->getNbObjects(), 0);
  EXPECT_STREQ(doc->getLanguage(), "en");
  const COrvMatrix* m = doc->getMatrix();
  // The diagonal of a 4 x 4 matrix stored in 16 entries falls on the multiples of 5: index 10 must
  // hold 1.0, index 11 must hold 0.0.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m->m[i], i % 5 == 0 ? 1.0 : 0.0) << i;
  // The start values differ from the expected 5 and 0, so both outputs have to be written for the
  // checks to hold.
  int major = 0, minor = 1;
  EXPECT_TRUE(doc->getFileVersion(&major, &minor));
  EXPECT_EQ(major, 5);
  EXPECT_EQ(minor, 0);
  EXPECT_TRUE(doc->getFileVersion(nullptr, nullptr));
  // Room for 1024 entries is reserved up front, although both lists are still empty.
  EXPECT_EQ(doc->points().capacity(), 1024);
  EXPECT_EQ(doc->polygons().capacity(), 1024);
  EXPECT_NE(doc->getPanoramaViewOpt(), nullptr);
  EXPECT_NE(doc->getParallelViewOpt(), nullptr);
  EXPECT_TRUE(feedback.messages.empty());
  doc->release();
}

TEST_F(DocumentFixture, AccessorsOfMissingFirstElementsReportBadIndex) {
  CORV* doc = make();
  // The four accessors below go through the first heliodon, animation or panorama. With those
  // lists emptied each answers null and reports once, which gives four equal messages.
  doc->getHeliodons()->removeObject(0);
  doc->getAnimations()->removeObject(0);
  doc->getPanoramas()->removeObject(0);
  EXPECT_EQ(doc->getHeliodon(), nullptr);
  EXPECT_EQ(doc->getCameraPaths(), nullptr);
  EXPECT_EQ(doc->getPanoNodes(), nullptr);
  EXPECT_EQ(doc->getPanoLinks(), nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>(4, "getOrvObject: Bad index value"));
  doc->release();
}

TEST_F(DocumentFixture, LanguageUsesFirstTwoCharacters) {
  CORV* doc = make();
  doc->setLanguage("def");
  EXPECT_STREQ(doc->getLanguage(), "de");
  // The two letters are packed as first * 256 + second: 'd' is 100 and 'e' is 101, so "de" gives
  // 25701.
  EXPECT_EQ(*doc->languageValue(), 'd' * 256 + 'e');
  doc->release();
}

// One conversion: the document's revision, whether the data read is legacy, whether a translation
// is set first, and the vector before and after. Small whole numbers keep the exact comparison
// valid.
struct ConvertCase {
  int revision;
  bool legacyData;
  bool translate;
  COrvVector in;
  COrvVector out;
};

// WithParamInterface adds GetParam to the existing fixture, so make() and the feedback remain
// available.
class ConvertRead : public DocumentFixture, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertRead, AxisOrderAndMatrix) {
  const ConvertCase& c = GetParam();
  CORV* doc = make(c.revision);
  if (c.translate) {
    COrvMatrix t = *doc->getMatrix();
    // The translation sits in the fourth entry of each row, so this matrix adds 1, 2 and 3 to x, y
    // and z.
    t.m[3] = 1;
    t.m[7] = 2;
    t.m[11] = 3;
    doc->setMatrix(&t);
    // This holds for revision 7 too, although the conversion there leaves the matrix out.
    EXPECT_TRUE(doc->matrixActive());
  }
  doc->setReadingLegacyData(c.legacyData);
  COrvVector v = c.in;
  doc->convertRead(&v);
  EXPECT_EQ(v.x, c.out.x);
  EXPECT_EQ(v.y, c.out.y);
  EXPECT_EQ(v.z, c.out.z);
  doc->release();
}

// y and z are exchanged when exactly one of the two holds: revision 7, or legacy data. Order
// matters once a matrix joins in: (1, 2, 3) is exchanged to (1, 3, 2) and moved to (2, 5, 5),
// whereas moving first would give (2, 6, 4).
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertRead,
    ::testing::Values(ConvertCase{20, false, false, {1, 2, 3}, {1, 2, 3}},
                      ConvertCase{20, true, false, {1, 2, 3}, {1, 3, 2}},
                      ConvertCase{20, false, true, {1, 2, 3}, {2, 4, 6}},
                      ConvertCase{20, true, true, {1, 2, 3}, {2, 5, 5}},  // exchanged, then moved
                      ConvertCase{7, false, false, {1, 2, 3}, {1, 3, 2}},
                      ConvertCase{7, true, false, {1, 2, 3}, {1, 2, 3}},
                      ConvertCase{7, false, true, {1, 2, 3}, {1, 3, 2}}));  // no matrix below 8

TEST_F(DocumentFixture, IdentityMatrixStaysInactiveAndLegacyDefaultsFollowTheClient) {
  CORV* doc = make(20);
  COrvMatrix identity = *doc->getMatrix();
  // The sum is exactly 1.0, so the matrix still equals the identity and must not count as active.
  identity.m[0] = -0.0 + 1.0;
  doc->setMatrix(&identity);
  EXPECT_FALSE(doc->matrixActive());
  COrvVector v{1, 2, 3};
  // convertLegacy needs no setReadingLegacyData call: it exchanges y and z for revision 20 and
  // leaves the vector alone for revision 7.
  doc->convertLegacy(&v);
  EXPECT_EQ(v.y, 3);
  EXPECT_EQ(v.z, 2);
  CORV* old = make(7);
  COrvVector w{1, 2, 3};
  old->convertLegacy(&w);
  EXPECT_EQ(w.y, 2);
  doc->release();
  old->release();
}

TEST_F(DocumentFixture, FreeMaterialsAreDeletedWhereverTheyStand) {
  CORV* doc = make();
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  COrvProperty* a = ex->newFreeProperty();
  COrvProperty* b = ex->newFreeProperty();
  COrvProperty* c = ex->newFreeProperty();
  ASSERT_TRUE(a && b && c);
  // The middle one of three goes first, then a with c still present, then c alone, so removal is
  // tried at different places.
  ex->deleteFreeProperty(b);
  ex->deleteFreeProperty(b);  // not in the list any more: nothing happens
  ex->deleteFreeProperty(nullptr);
  EXPECT_EQ(doc->getProperties()->getNbObjects(), 0) << "free materials are not scene materials";
  ex->deleteFreeProperty(a);
  ex->deleteFreeProperty(c);
  EXPECT_TRUE(feedback.messages.empty());
  doc->release();
}

TEST_F(DocumentFixture, ReportsAreFormattedAndCutAt1024Bytes) {
  CORV* doc = make();
  doc->reportException("COrvMgr::getURL", std::runtime_error("boom"));
  doc->reportUnknown("COrvMgr::setURL");
  // The prefix and 1500 characters exceed the 1024-byte report. 1023 characters remain beside the
  // terminating null, so the start survives and "tail" is lost.
  std::string longWhere(1500, 'w');
  doc->reportException(longWhere.c_str(), std::runtime_error("tail"));
  ASSERT_EQ(feedback.messages.size(), 3u);
  EXPECT_EQ(feedback.messages[0].text, "Exception in COrvMgr::getURL : boom");
  EXPECT_EQ(feedback.messages[1].text, "Unknown exception in COrvMgr::setURL");
  EXPECT_EQ(feedback.messages[2].text.size(), 1023u);
  EXPECT_EQ(feedback.messages[2].text.substr(0, 13), "Exception in ");
  doc->release();
}

TEST_F(DocumentFixture, ProgressAnsweredFalseCancels) {
  CORV* doc = make();
  doc->progress(1, 2);
  // One progress call has already been answered, so the next is the second and gets false.
  // Cancellation then arrives as an exception from progress, not as a return value.
  feedback.cancelAtCall = 2;
  try {
    doc->progress(2, 2);
    FAIL() << "no cancellation";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Operation cancelled");
  }
  doc->release();
  // Without feedback nothing is reported and nothing cancels.
  CORV* silent = dynamic_cast<CORV*>(orv_new_mgr(20, nullptr, nullptr));
  EXPECT_NO_THROW(silent->progress(1, 2));
  silent->release();
}

TEST_F(DocumentFixture, TreeOperationsReportAnInvalidApplicationTag) {
  CORV* doc = make();
  EXPECT_EQ(doc->getApplicationData(""), nullptr);
  // Ends the test when nothing was reported, because messages[0] is read next.
  ASSERT_FALSE(feedback.messages.empty());
  EXPECT_EQ(feedback.messages[0].text,
            "Exception in COrvMgr::getApplicationData : Invalid application tag (assertion failed)");
  doc->release();
}

using ReservedDeathTest = DocumentFixture;

// POSIX writes the box's texts to standard error; the Windows box shows them
// on the desktop, so there only the exit status can be seen.
#if defined(_WIN32)
#define ORV_BOX_TEXT(text) ""
#else
#define ORV_BOX_TEXT(text) text
#endif

TEST_F(ReservedDeathTest, ReservedSlotShowsMessageAndExitsWithZero) {
  // In this style the child runs the test program afresh instead of continuing from a fork, so
  // each statement builds its own document.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CORV* doc = make();
        static_cast<TOrvFrontier<COrvMgr>*>(doc)->reservedOperation2();
      },
      ::testing::ExitedWithCode(0), ORV_BOX_TEXT("ORV Library is obsolete"));
  // The camera list has reserved slots of its own. The cast goes from the interface to the
  // concrete manager and on to its frontier base; the exit status is again 0, but the text is
  // another.
  EXPECT_EXIT(
      {
        CORV* doc = make();
        static_cast<TOrvFrontier<TOrvObjectMgr<COrvCamera>>*>(
            static_cast<TObjectMgr<CCamera, COrvCamera>*>(doc->getCameras()))
            ->reservedOperation1();
      },
      ::testing::ExitedWithCode(0), ORV_BOX_TEXT("Please update ORV Library and relaunch the application."));
}

} // namespace
