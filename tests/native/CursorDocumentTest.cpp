// The cursor bound to a real document: the axis rule follows the client's
// revision, and vectors read go through the document's conversion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CORV.h"
#include "COrvMgr.h"
#include "CXMLCursor.h"
#include "NativeTestSupport.h"

namespace {

using namespace TdOrv;


// Runs CXMLCursor on documents created for a chosen client revision. The parameterised test pairs
// a revision with the exact attribute text expected for one vector, then reads that vector back,
// so the rule on writing and the conversion on reading have to cancel out. The other test sets a
// matrix on the document and compares the written text with the values read.
struct AxisCase {
  int revision;
  const char* written;
};

class CursorDocumentTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(CursorDocumentTest, VectorIsWrittenByTheAxisRuleAndReadsBack) {
  OrvTest::DocumentPtr mgr = OrvTest::newDocument(GetParam().revision);
  ASSERT_NE(mgr, nullptr);
  CORV* document = dynamic_cast<CORV*>(mgr.get());
  ASSERT_NE(document, nullptr);
  OrvTest::TestTree tree;
  CXMLCursor cursor(document, tree.top);
  cursor.putVector("Position", COrvVector{1, 2, 3});
  EXPECT_EQ(tree.written(), std::string("<T>\n\t<Position") + GetParam().written + "/>\n</T>\n");
  COrvVector read = cursor.getVector("Position");
  EXPECT_EQ(read.x, 1);
  EXPECT_EQ(read.y, 2);
  EXPECT_EQ(read.z, 3);
}

// Revision 7 exchanges y and z, so (1, 2, 3) is stored as X=1, Y=3, Z=2, while revision 20 stores
// it in place. The names built here must differ from each other, as gtest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Revisions, CursorDocumentTest,
    ::testing::Values(AxisCase{7, "\n\t\t X=\"1.000000\"\n\t\t Y=\"3.000000\"\n\t\t Z=\"2.000000\""},
                      AxisCase{20, "\n\t\t X=\"1.000000\"\n\t\t Y=\"2.000000\"\n\t\t Z=\"3.000000\""}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return "Revision" + std::to_string(info.param.revision); });

// The read matrix moves vectors read, never vectors written.
TEST(CursorDocument, ReadMatrixAppliesToReadVectorsOnly) {
  OrvTest::DocumentPtr mgr = OrvTest::newDocument(20);
  ASSERT_NE(mgr, nullptr);
  COrvMatrix translation{};
  // Indices 0, 5, 10 and 15 form the diagonal; 3, 7 and 11 then take the translation.
  for (int i = 0; i < 4; ++i) translation.m[5 * i] = 1;
  translation.m[3] = 1;
  translation.m[7] = 2;
  translation.m[11] = 3;
  mgr->setMatrix(&translation);
  OrvTest::TestTree tree;
  CXMLCursor cursor(dynamic_cast<CORV*>(mgr.get()), tree.top);
  cursor.putVector("P", COrvVector{1, 1, 1});
  EXPECT_NE(tree.written().find("X=\"1.000000\"\n\t\t Y=\"1.000000\"\n\t\t Z=\"1.000000\""), std::string::npos);
  COrvVector read = cursor.getVector("P");
  EXPECT_EQ(read.x, 2);
  EXPECT_EQ(read.y, 3);
  EXPECT_EQ(read.z, 4);

  // Every point of a composite value goes through the conversion.
  const COrvVector triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  cursor.putTriangle("Tri", triangle);
  COrvVector points[3];
  cursor.getTriangle("Tri", points);
  // The three points become (1, 2, 3), (2, 2, 3) and (1, 3, 3); one axis of each is checked.
  EXPECT_EQ(points[0].z, 3);
  EXPECT_EQ(points[1].x, 2);
  EXPECT_EQ(points[2].y, 3);
}

} // namespace
