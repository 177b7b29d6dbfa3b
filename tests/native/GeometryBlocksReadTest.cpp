// The point and polygon data blocks as read from crafted documents: a value
// never shifts the ones after it, counts are held to the items present, and
// indexes must name existing points and materials.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// One material, three points and a triangle, saved by the library.
std::string triangleDocument() {
  // Each case starts from a valid document made by the library, so a failure can come only from
  // the block that is changed afterwards.
  COrvMgr* doc = COrvMgr::createDocument();
  doc->getProperties()->newOrvObject(-1);
  // The points are (0, 2, 0.5), (1, 2, 0.5) and (2, 2, 0.5), the same rows as in the text constant
  // below. A test can therefore replace the block with a new count and keep the rest.
  for (int i = 0; i < 3; ++i) *doc->getPoints()->newOrvObject(-1) = {i * 1.0, 2.0, 0.5};
  COrvPolygon* triangle = doc->getPolygons()->newOrvObject(-1);
  triangle->setPropertyIndex(0);
  for (int i = 0; i < 3; ++i) triangle->getVertices()->newOrvObject(-1)->point = i;
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), 0);
  doc->release();
  return stream.bytes();
}

// The document with the text of one data block replaced.
std::string withBlock(const std::string& element, const std::string& payload) {
  // Only the text between the opening of the section and its first end mark is exchanged. The
  // other blocks stay valid, so a changed points block is still followed by the triangle on points
  // 0, 1 and 2.
  std::string text = triangleDocument();
  const std::string open = "<" + element + "><![CDATA[";
  std::size_t from = text.find(open);
  EXPECT_NE(from, std::string::npos);
  // Moves from the start of the tag to the first byte of the data, so the tag itself is kept.
  from += open.size();
  text.replace(from, text.find("]]>", from) - from, payload);
  return text;
}

// The payload is a string with a length rather than a C string because one case holds a zero byte
// in the middle of a number.
struct BlockCase {
  const char* element;
  std::string payload;
  std::string message;
};

class BadBlock : public ::testing::TestWithParam<BlockCase> {};

// A failing read returns 1 and reports exactly one message, which names the block and the item
// where reading stopped.
TEST_P(BadBlock, FailsNamingTheBlockAndTheItem) {
  const BlockCase& c = GetParam();
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  MemoryStream stream(withBlock(c.element, c.payload));
  EXPECT_EQ(doc->read(&stream), 1);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{c.message});
  doc->release();
}

// Each part ends with a blank before the line break. Dropping the first two characters removes "3
// " so that another count can be put in front.
const std::string kPoints = "3 \n0.0 2.0 0.5 \n1.0 2.0 0.5 \n2.0 2.0 0.5 \n";
// Replaces the middle row only. Items are counted from 0, so an error in it is reported at point
// 1.
std::string points(const std::string& second) { return "3 \n0.0 2.0 0.5 \n" + second + "\n2.0 2.0 0.5 \n"; }
std::string pointError(const std::string& text, int item) {
  return "Error \"" + text + "\" while parsing 'Points' data block at point " + std::to_string(item);
}
std::string polygonError(const std::string& text, int item) {
  return "Error \"" + text + "\" while parsing 'Polygons' data block at polygon " + std::to_string(item);
}
// One polygon with three vertices: a count, then the letter, the material, the vertex count and
// the indexes. Vertices "0 1 100" give a last index far beyond the three points.
std::string triangle(const std::string& material, const std::string& vertices) {
  return "1 \n\np\t" + material + " 3 " + vertices + " \n";
}

// A wrong count is reported at the first item that does not fit: with three points present, a
// count of 2 fails at item 2 and a count of 4 at item 3. The large indexes guard against wrapping:
// 2147483648 is one more than a signed 32-bit number holds, and 9223372036854775808, one more than
// 64 bits hold, would be the valid index 0 if cut to its low 32 bits. The "h" rows add a contour
// count before the contours.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBlock,
    ::testing::Values(
        // A byte after a number that is not a blank is no separator.
        BlockCase{"Points", points("1.0,2.0 0.5"), pointError("This is not a number", 1)},
        BlockCase{"Points", points("1.0 2.0\t0.5,"), pointError("This is not a number", 1)},
        BlockCase{"Points", points(std::string("1.0 2", 5) + '\0' + "0 0.5"), pointError("This is not a number", 1)},
        BlockCase{"Points", points("0x1p10 2.0 0.5"), pointError("This is not a number", 1)},
        BlockCase{"Points", points("1e308 2.0 0.5"), pointError("This is not a number", 1)},
        BlockCase{"Points", points("1.0 . 0.5"), pointError("This is not a number", 1)},
        BlockCase{"Points", "3, \n" + kPoints.substr(3),
                  "Error \"This is not a number\" while parsing 'Points' data block at the count"},
        // A plausible count must be the number of points present.
        BlockCase{"Points", "2 " + kPoints.substr(2), pointError("Data left after the counted points", 2)},
        BlockCase{"Points", "4 " + kPoints.substr(2), pointError("Fewer points than counted", 3)},
        BlockCase{"Points", kPoints + "7.0 ", pointError("Data left after the counted points", 3)},
        BlockCase{"Polygons", "1 \n\np\t0 3 0 1 2 \np\t0 3 2 1 0 \n", polygonError("Data left after the counted polygons", 1)},
        BlockCase{"Polygons", "2 \n\np\t0 3 0 1 2 \n", polygonError("Fewer polygons than counted", 1)},
        BlockCase{"Polygons", "1 \n\np\t0 3 0 1 \n", polygonError("This is not a number", 0)},
        BlockCase{"Polygons", "1 \n\np\t0 -3 0 1 2 \n", polygonError("Vertex count is wrong", 0)},
        BlockCase{"Polygons", "1 \n\nh\t0 0 3 0 1 2 \n", polygonError("Contour count is wrong", 0)},
        BlockCase{"Polygons", "1 \n\np\t0 3 0 1 2x \n", polygonError("This is not a number", 0)},
        // Indexes outside their collections.
        BlockCase{"Polygons", triangle("0", "0 1 100"), polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", triangle("0", "0 -1 2"), polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", triangle("0", "0 1 2147483648"), polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", triangle("0", "9223372036854775808 1 2"), polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", triangle("0", "0 1 M 0.5 0.5 3"), polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", "1 \n\nh\t0 2 3 0 1 2 3 0 1 3 \n", polygonError("Polygon: invalid point index.", 0)},
        BlockCase{"Polygons", triangle("1", "0 1 2"), polygonError("Polygon: invalid property index", 0)},
        BlockCase{"Polygons", triangle("-1", "0 1 2"), polygonError("Polygon: invalid property index", 0)}));

// A count of zero, below zero or as large as 10000000 is not believed: the reader warns, takes
// every item it finds and succeeds. A believable but wrong count, such as 2 or 4 for three points,
// is an error in the cases above.
TEST(GeometryBlocks, AnImplausibleCountKeepsEveryItemPresent) {
  struct Case {
    const char* element;
    std::string payload;
    // Both totals are checked in each case, so a changed points block must leave the triangle in
    // place and the other way round.
    int points, polygons;
    const char* warning;
  } cases[] = {
      {"Points", "0 " + kPoints.substr(2), 3, 1, "Numbers of points seems wrong"},
      {"Points", "-1 " + kPoints.substr(2), 3, 1, "Numbers of points seems wrong"},
      {"Points", "10000000 " + kPoints.substr(2), 3, 1, "Numbers of points seems wrong"},
      {"Polygons", "0 \n\np\t0 3 0 1 2 \np\t0 3 2 1 0 \n", 3, 2, "Numbers of polygons seems wrong"},
      {"Polygons", "-5 \n\np\t0 3 0 1 2 \n", 3, 1, "Numbers of polygons seems wrong"},
  };
  for (const Case& c : cases) {
    RecordingFeedback feedback;
    COrvMgr* doc = COrvMgr::createDocument(&feedback);
    MemoryStream stream(withBlock(c.element, c.payload));
    EXPECT_EQ(doc->read(&stream), 0) << c.payload;
    EXPECT_EQ(doc->getPoints()->getNbObjects(), c.points) << c.payload;
    EXPECT_EQ(doc->getPolygons()->getNbObjects(), c.polygons) << c.payload;
    EXPECT_EQ(feedback.texts(), std::vector<std::string>{c.warning}) << c.payload;
    // The last point still has its own x, so the odd count was not taken for a coordinate and did
    // not shift the rows.
    EXPECT_EQ(doc->getPoints()->getOrvObject(2)->x, 2.0);
    doc->release();
  }
}

TEST(GeometryBlocks, AnUnclosedSectionSwallowsNoElementSilently) {
  // The points section runs on to the end of the polygons section.
  std::string text = triangleDocument();
  // The search starts at the points tag, so this is the end mark of that section. With its three
  // characters gone, the data runs on through the tags and the polygon text up to the next end
  // mark. After three good points the reader meets a tag and stops at item 3.
  std::size_t end = text.find("]]>", text.find("<Points>"));
  text.erase(end, 3);
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  MemoryStream stream(text);
  EXPECT_EQ(doc->read(&stream), 1);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{pointError("Data left after the counted points", 3)});
  doc->release();
}

TEST(GeometryBlocks, AByteOrderMarkStandsBeforeANativeDocument) {
  // The three bytes are the UTF-8 byte order mark.
  const std::string text = "\xEF\xBB\xBF" + triangleDocument();
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  MemoryStream stream(text);
  EXPECT_EQ(doc->read(&stream), 0);
  EXPECT_TRUE(feedback.messages.empty()) << ::testing::PrintToString(feedback.texts());
  EXPECT_EQ(doc->getPolygons()->getNbObjects(), 1);
  // Saved as the same document read without the mark (but for the new
  // model instance's identifier).
  COrvMgr* plain = COrvMgr::createDocument();
  // Skips the three bytes of the mark, leaving the same document for comparison.
  MemoryStream plainStream(text.substr(3));
  EXPECT_EQ(plain->read(&plainStream), 0);
  MemoryStream out, plainOut;
  EXPECT_EQ(doc->write(&out), 0);
  EXPECT_EQ(plain->write(&plainOut), 0);
  // The comparison stops at this tag, since what follows holds an identifier that is new for each
  // document read.
  const std::size_t instances = plainOut.bytes().find("<Object.Instances>");
  EXPECT_TRUE(out.bytes().compare(0, instances, plainOut.bytes(), 0, instances) == 0);
  doc->release();
  plain->release();

  // The format check gets a stream of its own, since the one above has already been read. It must
  // also accept the mark, and it fills in the application name and version within the size it is
  // given.
  MemoryStream checked(text);
  char description[64] = "";
  EXPECT_TRUE(COrvMgr::checkFormat(&checked, description, sizeof description));
  EXPECT_STREQ(description, "Velmorine (5.0)");
}

} // namespace
