/*
 * Runs CGeometryDBIO over texts held in memory and compares the points, polygons, messages, errors
 * and written bytes with expected values. Each test builds a Geometry, whose place() says where
 * elements go to or come from: the document's own lists or the recording Storage. Polygons are
 * flattened to Shape values, so the same kShapes serves as the expected result of reading and as
 * the source for writing. Sections that share one reader have to be read in the order of the text,
 * because each call goes on where the one before it stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CGeometryDBIO.h"
#include "CNumberReader.h"
#include "COrvExtStorage.h"
#include "CWriter.h"
#include "ReaderTestSupport.h"

using OrvTest::errorOf;
using TdOrv::CGeometryDBIO;
using TdOrv::CGeometryPlace;
using TdOrv::COrvPolygon;
using TdOrv::COrvVector;
using TdOrv::COrvVertex;
using TdOrv::CPolygon;

namespace TdOrv {
// Lives in TdOrv, not in the unnamed namespace below, because std::vector's own comparison finds
// it only through the namespace of its argument type. u and v are compared exactly, which works
// here because values such as 0.5, 0.25 and -1 have exact float forms.
bool operator==(const COrvVertex& a, const COrvVertex& b) {
  return a.point == b.point && a.flags == b.flags && a.u == b.u && a.v == b.v;
}
} // namespace TdOrv

namespace {

// A polygon as plain data, to compare what was read or handed over.
struct Shape {
  char kind;  // 'p', 'o' or 'h' as the writer would choose it
  int material;
  std::vector<std::vector<COrvVertex>> contours;  // outer first
};

// Takes a copy, so the result stays valid after the polygon is reset or destroyed. An empty list
// gives an empty vector.
std::vector<COrvVertex> verticesOf(TdOrv::CVertexList& list) {
  return std::vector<COrvVertex>(list.data(), list.data() + list.getNbObjects());
}

// Holes win over smoothing: a smoothed polygon with holes becomes 'h', and its smoothing can no
// longer be seen in the Shape. The outer contour is stored even when it has no vertices, so
// contours[0] exists and the holes start at 1.
Shape shapeOf(CPolygon& p) {
  Shape s{p.holes().getNbObjects() ? 'h' : p.getSmoothed() ? 'o' : 'p', p.getPropertyIndex(), {}};
  s.contours.push_back(verticesOf(p.vertices()));
  for (int h = 0; h < p.holes().getNbObjects(); ++h) s.contours.push_back(verticesOf(p.holes().getObject(h)->vertices()));
  return s;
}

// Flag bit 1 is the "I" of the text and bit 2 the "M", which brings u and v with it. So vertex(2,
// 3, -1.0f, 2.0f) stands for "I M -1 2 2": both flags, then u, v and the point index.
COrvVertex vertex(int point, unsigned flags = 0, float u = 0, float v = 0) { return COrvVertex{point, flags, u, v}; }

bool operator==(const Shape& a, const Shape& b) {
  return a.kind == b.kind && a.material == b.material && a.contours == b.contours;
}
// Lets gtest print a failed comparison in readable form. The second of the kShapes prints as "p m0
// [M7 I1 IM2 ]". u and v are not printed, so shapes that differ only there look alike in the
// output.
std::ostream& operator<<(std::ostream& os, const Shape& s) {
  os << s.kind << " m" << s.material;
  for (const auto& c : s.contours) {
    os << " [";
    for (const auto& v : c) os << (v.flags & 1 ? "I" : "") << (v.flags & 2 ? "M" : "") << v.point << " ";
    os << "]";
  }
  return os;
}

// The document's lists, or an external storage that records what it receives.
struct Storage : TdOrv::COrvExtStorage {
  void beginPoints(TdOrv::COrvMgr*, int count) override { announcedPoints = count; }
  // Elements must arrive in sequence from 0, so the index has to equal the number already stored.
  // The point is recorded before the answer is given, which means a refused point is still in the
  // list: with refuseAt 0 the list ends with one entry.
  bool putPoint(TdOrv::COrvMgr*, const COrvVector* p, int index) override {
    EXPECT_EQ(index, static_cast<int>(points.size()));
    points.push_back(*p);
    return index != refuseAt;
  }
  void beginPolygons(TdOrv::COrvMgr*, int count) override { announcedPolygons = count; }
  // The polygon is converted at once to a Shape, because the reader hands over a scratch object
  // that it resets for the next polygon. As with points, a refused polygon is recorded too.
  bool putPolygon(TdOrv::COrvMgr*, COrvPolygon* p, int index) override {
    EXPECT_EQ(index, static_cast<int>(polygons.size()));
    polygons.push_back(shapeOf(*static_cast<CPolygon*>(p)));
    return index != refuseAt;
  }
  // The counts come from the same vectors that the put methods fill, so a test can assign points
  // or polygons directly and use this object as the source of a write.
  int getPointCount(TdOrv::COrvMgr*) override { return static_cast<int>(points.size()); }
  bool getPoint(TdOrv::COrvMgr*, COrvVector* out, int index) override {
    *out = points[static_cast<std::size_t>(index)];
    return index != refuseAt;
  }
  int getPolygonCount(TdOrv::COrvMgr*) override { return static_cast<int>(polygons.size()); }
  // Rebuilds a polygon from a Shape, the reverse of shapeOf. Contour 0 goes into the polygon's own
  // vertex list and each later one into a new hole. The order of contours and vertices must be
  // kept, since the writer's bytes are compared with kPolygonsText.
  bool getPolygon(TdOrv::COrvMgr*, COrvPolygon* out, int index) override {
    EXPECT_EQ(out->getVertices()->getNbObjects(), 0);  // handed over reset
    const Shape& s = polygons[static_cast<std::size_t>(index)];
    out->setSmoothed(s.kind == 'o');
    out->setPropertyIndex(s.material);
    for (std::size_t c = 0; c < s.contours.size(); ++c) {
      TdOrv::TOrvObjectMgr<COrvVertex>* list =
          c == 0 ? out->getVertices() : out->getHoles()->newOrvObject(-1)->getVertices();
      for (const COrvVertex& v : s.contours[c]) *list->newOrvObject(-1) = v;
    }
    return index != refuseAt;
  }
  // -2 marks a begin call that was not made, as distinct from an announced 0 or -1. A refuseAt of
  // -1 equals no index, so by default nothing is refused.
  int announcedPoints = -2, announcedPolygons = -2, refuseAt = -1;
  std::vector<COrvVector> points;
  std::vector<Shape> polygons;
};

struct Geometry {
  Geometry() : points(&document, 1024), polygons(&document, 1024) { document.materials = 10; }
  // The place holds pointers into this Geometry, which therefore has to outlive any CGeometryDBIO
  // made from it. A null storage selects the document's lists. materials is the number of
  // materials that the writer accepts: with 3, the valid indices are 0 to 2.
  CGeometryPlace place(bool withStorage = false, int materials = 10) {
    CGeometryPlace p;
    p.document = &document;
    p.points = &points;
    p.polygons = &polygons;
    p.storage = withStorage ? &storage : nullptr;
    p.materialCount = materials;
    return p;
  }
  // Readers over a text that report to this document.
  TdOrv::CTokenReader& text(const std::string& bytes) {
    // The streams and readers are held by pointer, so the stream address given to a reader and the
    // reference returned to the test stay valid when these vectors grow.
    streams.push_back(std::make_unique<OrvTest::MemoryStream>(bytes));
    textReaders.push_back(std::make_unique<TdOrv::CTokenReader>(streams.back().get(), &document));
    return *textReaders.back();
  }
  TdOrv::CNumberReader& block(const std::string& bytes) {
    streams.push_back(std::make_unique<OrvTest::MemoryStream>(bytes));
    blockReaders.push_back(std::make_unique<TdOrv::CNumberReader>(&document, streams.back().get()));
    return *blockReaders.back();
  }
  std::vector<Shape> shapes() {
    std::vector<Shape> out;
    for (int i = 0; i < polygons.getNbObjects(); ++i) out.push_back(shapeOf(*polygons.getObject(i)));
    return out;
  }
  // The order of these members matters. Both lists are constructed with the document's address, so
  // it comes first, and the readers come after the streams so that they are destroyed before them.
  OrvTest::FakeDocument document;
  TdOrv::CPointList points;
  TdOrv::CPolygonList polygons;
  Storage storage;
  std::vector<std::unique_ptr<OrvTest::MemoryStream>> streams;
  std::vector<std::unique_ptr<TdOrv::CTokenReader>> textReaders;
  std::vector<std::unique_ptr<TdOrv::CNumberReader>> blockReaders;
};

const std::vector<Shape> kShapes = {
    {'h', 2, {{vertex(0), vertex(1), vertex(2)}, {vertex(3), vertex(4), vertex(5)}}},
    {'p', 0, {{vertex(7, 2, 0.5f, 0.25f), vertex(1, 1), vertex(2, 3, -1.0f, 2.0f)}}},
    {'o', 1, {{vertex(0), vertex(1), vertex(2), vertex(3)}}},
};

TEST(GeometryDatabase, ReadsPointsAndPolygonsWithComments) {
  Geometry g;
  g.document.legacy = true;
  g.document.readingLegacy = true;  // legacy data for a legacy client: no exchange
  TdOrv::CTokenReader& r = g.text(
      "# points\n2\n1 2 3 # first\n-4.5 .5 6\n"
      "0\n"
      "3 # polygons\n"
      "h 2 2 3 0 1 2 3 3 4 5\n"
      "p 0 3 M 0.5 0.25 7 I 1 I M -1 2 2\n"
      "o\t1 4 0 1 2 3 # smoothed\n");
  CGeometryDBIO io(g.place());
  io.readPoints(r);
  // Takes the "0" line between the two sections. Without this call readPolygons would read that 0
  // as its own count.
  io.readLines(r);
  io.readPolygons(r);
  ASSERT_EQ(g.points.getNbObjects(), 2);
  EXPECT_EQ(g.points.getObject(1)->x, -4.5);
  EXPECT_EQ(g.points.getObject(1)->y, 0.5);
  EXPECT_EQ(g.points.getObject(1)->z, 6.0);
  EXPECT_EQ(g.points.capacity(), 2);  // reserved exactly
  // One conversion for each of the two points. It is made even though no axes are exchanged here,
  // as the unchanged y and z above show.
  EXPECT_EQ(g.document.conversions, 2);
  EXPECT_EQ(g.shapes(), kShapes);
  EXPECT_TRUE(g.document.messages.empty()) << g.document.messages[0];
}

// A count of 0 or below is reported for points and polygons, but it does not stop the read: the
// next section is still found at its place. Zero lines are normal and give no message.
TEST(GeometryDatabase, ImplausibleCountsAndKindsAreReported) {
  Geometry g;
  TdOrv::CTokenReader& r = g.text("0\n0\n-1\n");
  CGeometryDBIO io(g.place());
  io.readPoints(r);
  io.readLines(r);
  io.readPolygons(r);
  EXPECT_EQ(g.points.getNbObjects(), 0);
  EXPECT_EQ(g.polygons.getNbObjects(), 0);
  EXPECT_EQ(g.document.messages,
            (std::vector<std::string>{"Numbers of points seems wrong", "Numbers of polygons seems wrong"}));

  Geometry k;
  TdOrv::CTokenReader& unknown = k.text("1 x 3 2 0 1");
  CGeometryDBIO(k.place()).readPolygons(unknown);
  EXPECT_EQ(k.document.messages, std::vector<std::string>{"Polygone type unknown"});
  // The unknown kind "x" is reported and then read like a plain polygon: material 3, two vertices,
  // points 0 and 1.
  EXPECT_EQ(k.shapes(), (std::vector<Shape>{{'p', 3, {{vertex(0), vertex(1)}}}}));
}

// The count 2000000000 is reported, yet the read goes on: the first point is stored and the second
// fails at the end of the text. The list must have grown with the data received and not with the
// number announced.
TEST(GeometryDatabase, AHugeCountIsNotTrustedWithAnAllocation) {
  Geometry g;
  TdOrv::CTokenReader& r = g.text("2000000000\n1 2 3\n");
  CGeometryDBIO io(g.place());
  EXPECT_EQ(errorOf([&] { io.readPoints(r); }), "This is not a number");
  EXPECT_EQ(g.document.messages[0], "Numbers of points seems wrong");
  EXPECT_EQ(g.points.getNbObjects(), 1);
  EXPECT_LT(g.points.capacity(), 100000);
  // A plausible count is trusted with a bounded reservation only, until the
  // data confirms it.
  Geometry big;
  TdOrv::CTokenReader& b = big.text("9000000\n1 2 3\n");
  CGeometryDBIO bigIo(big.place());
  EXPECT_EQ(errorOf([&] { bigIo.readPoints(b); }), "This is not a number");
  EXPECT_LE(big.points.capacity(), 1 << 16);
}

// A text that ends where the next kind is expected gives the polygon error, while one that ends or
// goes wrong inside a polygon gives the number reader's error. In both cases the unfinished
// polygon is not kept. In the last case "2" announces two contours, "1 0" is the outer one, and
// the vertex count of the hole is missing.
TEST(GeometryDatabase, TruncatedPolygonsFail) {
  struct Case {
    const char* input;
    const char* error;
    int kept;  // polygons read completely before the failure
  } cases[] = {
      {"2 p 0 3 0 1 2", "Error reading polygones", 1},
      {"1 p 0 3 0 1", "This is not a number", 0},
      {"1 p 0 2 0 1.5", "This is not an integer", 0},
      {"1 h 0 2 1 0 # hole missing\n", "This is not a number", 0},
  };
  for (const Case& c : cases) {
    Geometry g;
    TdOrv::CTokenReader& r = g.text(c.input);
    CGeometryDBIO io(g.place());
    EXPECT_EQ(errorOf([&] { io.readPolygons(r); }), c.error) << c.input;
    EXPECT_EQ(g.polygons.getNbObjects(), c.kept) << c.input;
  }
}

TEST(GeometryDataBlock, ReadsTheSameSyntaxWithoutComments) {
  Geometry g;
  OrvTest::MemoryStream points("2 \n1.0 2.0 3.0 \nINF -4.5 nan \n");
  OrvTest::MemoryStream polygons(
      "3 \n\nh\t2 2 3 0 1 2 3 3 4 5 \np\t0 3 M 0.5 0.25 7 I 1 I M -1.0 2.0 2 \no\t1 4 0 1 2 3 \n");
  CGeometryDBIO io(g.place());
  TdOrv::CNumberReader pointReader(&g.document, &points);
  io.readPoints(pointReader);
  TdOrv::CNumberReader polygonReader(&g.document, &polygons);
  io.readPolygons(polygonReader);
  ASSERT_EQ(g.points.getNbObjects(), 2);
  // INF and nan both become 1e30. Each leaves one warning and the read continues.
  EXPECT_EQ(g.points.getObject(1)->x, 1e30);
  EXPECT_EQ(g.points.getObject(1)->z, 1e30);
  EXPECT_EQ(g.shapes(), kShapes);
  EXPECT_EQ(g.document.messages, (std::vector<std::string>{"INF double.", "NaN double."}));

  // CNumberReader does not skip comments as CTokenReader does. The count 1 is read, then "#"
  // stands where the first coordinate should be.
  Geometry c;
  OrvTest::MemoryStream commented("1 # a comment\n 1 2 3");
  TdOrv::CNumberReader commentReader(&c.document, &commented);
  EXPECT_EQ(errorOf([&] { CGeometryDBIO(c.place()).readPoints(commentReader); }), "This is not a number");
}

TEST(GeometryDataBlock, EmptyListsAreReported) {
  Geometry g;
  OrvTest::MemoryStream points("0 \n"), polygons("0 \n\n");
  TdOrv::CNumberReader pointReader(&g.document, &points), polygonReader(&g.document, &polygons);
  CGeometryDBIO io(g.place());
  io.readPoints(pointReader);
  io.readPolygons(polygonReader);
  EXPECT_EQ(g.document.messages,
            (std::vector<std::string>{"Numbers of points seems wrong", "Numbers of polygons seems wrong"}));
  // Above the plausible range only points are checked in data blocks.
  Geometry big;
  OrvTest::MemoryStream many("10000000 ");
  TdOrv::CNumberReader manyReader(&big.document, &many);
  // The text holds a count and no polygon. How the read ends is not checked here, only that the
  // count itself brought no message.
  errorOf([&] { CGeometryDBIO(big.place()).readPolygons(manyReader); });
  EXPECT_TRUE(big.document.messages.empty());
}

TEST(GeometryStorage, ReadingHandsEveryElementOver) {
  Geometry g;
  g.document.legacy = true;  // legacy client reading current-order data: y and z exchange
  OrvTest::MemoryStream points("2 \n1.0 2.0 3.0 \n4.0 5.0 6.0 \n");
  OrvTest::MemoryStream polygons("3 \n\nh\t2 2 3 0 1 2 3 3 4 5 \np\t0 3 M 0.5 0.25 7 I 1 I M -1.0 2.0 2 \no\t1 4 0 1 2 3 \n");
  CGeometryDBIO io(g.place(true));
  TdOrv::CNumberReader pointReader(&g.document, &points), polygonReader(&g.document, &polygons);
  io.readPoints(pointReader);
  io.readPolygons(polygonReader);
  EXPECT_EQ(g.storage.announcedPoints, 2);
  EXPECT_EQ(g.storage.announcedPolygons, 3);
  ASSERT_EQ(g.storage.points.size(), 2u);
  // The point 4 5 6 arrives as 4 6 5: the exchange is done before the point is handed over, so a
  // storage receives converted coordinates.
  EXPECT_EQ(g.storage.points[1].y, 6.0);
  EXPECT_EQ(g.storage.points[1].z, 5.0);
  EXPECT_EQ(g.storage.polygons, kShapes);  // the scratch polygon was reset between them
  EXPECT_EQ(g.points.getNbObjects(), 0);
  EXPECT_EQ(g.polygons.getNbObjects(), 0);
}

// A false answer from the storage ends the operation with the same error in both directions. Point
// 0 is refused, so point 1 is not offered and the list stays at one entry; in the write below,
// getPoint refuses the first point.
TEST(GeometryStorage, RefusalCancels) {
  Geometry g;
  g.storage.refuseAt = 0;
  TdOrv::CTokenReader& r = g.text("2 1 2 3 4 5 6 1 p 0 0");
  CGeometryDBIO io(g.place(true));
  EXPECT_EQ(errorOf([&] { io.readPoints(r); }), "External storage cancel IO");
  EXPECT_EQ(g.storage.points.size(), 1u);

  Geometry w;
  w.storage.points = {{1, 2, 3}};
  w.storage.refuseAt = 0;
  OrvTest::MemoryStream out;
  TdOrv::CWriter writer(&out, &w.document);
  EXPECT_EQ(errorOf([&] { CGeometryDBIO(w.place(true)).writePoints(writer); }), "External storage cancel IO");
}

TEST(GeometryWriter, PointsBlock) {
  Geometry g;
  *g.points.append() = TdOrv::CPoint();
  TdOrv::COrvVector& p = *g.points.append();
  p = {1.5, -2.0, 1.0 / 3.0};
  OrvTest::MemoryStream out;
  TdOrv::CWriter writer(&out, &g.document);
  CGeometryDBIO(g.place()).writePoints(writer);
  // Each number and each count is followed by a space, also at the end of a line. Whole values
  // keep ".0", and 1/3 is cut to six decimals.
  EXPECT_EQ(out.bytes(), "2 \n0.0 0.0 0.0 \n1.5 -2.0 0.333333 \n");

  Geometry none;
  OrvTest::MemoryStream empty;
  TdOrv::CWriter emptyWriter(&empty, &none.document);
  CGeometryDBIO(none.place()).writePoints(emptyWriter);
  EXPECT_EQ(empty.bytes(), "0 \n");
}

// With a storage the block starts with an additional line break before the count, even when there
// are no points. The exchange applies on the way out too: 1 2 3 is written as "1.0 3.0 2.0".
TEST(GeometryWriter, PointsBlockFromStorage) {
  Geometry g;
  g.document.legacy = true;
  g.storage.points = {{1, 2, 3}, {4, 5, 6}};
  OrvTest::MemoryStream out;
  TdOrv::CWriter writer(&out, &g.document);
  CGeometryDBIO(g.place(true)).writePoints(writer);
  EXPECT_EQ(out.bytes(), "\n2 \n1.0 3.0 2.0 \n4.0 6.0 5.0 \n");

  Geometry none;
  OrvTest::MemoryStream empty;
  TdOrv::CWriter emptyWriter(&empty, &none.document);
  CGeometryDBIO(none.place(true)).writePoints(emptyWriter);
  EXPECT_EQ(empty.bytes(), "\n0 \n");
}

// The exact form the writer gives: every polygon starts on a new line with its kind, a tab and its
// material. Only "h" has a contour count next, so "h\t2 2 3 0 1 2" means material 2, two contours,
// and three vertices in the first.
const char* const kPolygonsText =
    "3 \n"
    "\nh\t2 2 3 0 1 2 3 3 4 5 "
    "\np\t0 3 M 0.5 0.25 7 I 1 I M -1.0 2.0 2 "
    "\no\t1 4 0 1 2 3 "
    "\n";

TEST(GeometryWriter, PolygonsBlockRoundTrips) {
  Geometry source;
  OrvTest::MemoryStream text(kPolygonsText);
  TdOrv::CNumberReader reader(&source.document, &text);
  CGeometryDBIO(source.place()).readPolygons(reader);
  // The highest point index in the text is 7, so eight points are needed. With fewer, the writer
  // would report invalid point indices and the check for no messages would fail.
  for (int i = 0; i < 8; ++i) source.points.append();

  OrvTest::MemoryStream out;
  TdOrv::CWriter writer(&out, &source.document);
  CGeometryDBIO(source.place()).writePolygons(writer);
  EXPECT_EQ(out.bytes(), kPolygonsText);
  EXPECT_TRUE(source.document.messages.empty());

  // The same polygons from an external storage give the same bytes, unchecked against points.
  Geometry stored;
  stored.storage.polygons = kShapes;
  OrvTest::MemoryStream storedOut;
  TdOrv::CWriter storedWriter(&storedOut, &stored.document);
  CGeometryDBIO(stored.place(true)).writePolygons(storedWriter);
  EXPECT_EQ(storedOut.bytes(), kPolygonsText);
  EXPECT_TRUE(stored.document.messages.empty());
}

TEST(GeometryWriter, PolygonValidations) {
  Geometry g;
  g.points.append();
  CPolygon& p = *g.polygons.append();
  p.setSmoothed(true);
  *p.vertices().append() = vertex(0);
  *p.vertices().append() = vertex(5);
  *p.holes().append()->vertices().append() = vertex(-1);
  OrvTest::MemoryStream out;
  TdOrv::CWriter writer(&out, &g.document);
  CGeometryDBIO(g.place()).writePolygons(writer);
  // Bad point indices and lost smoothing are only reported, and the polygon is written all the
  // same. With a single point just index 0 is valid, so 5 and -1 give one message each. Having a
  // hole, the polygon is written as "h" despite its smoothing.
  EXPECT_EQ(out.bytes(), "1 \n\nh\t0 2 2 0 5 1 -1 \n");
  EXPECT_EQ(g.document.messages,
            (std::vector<std::string>{"Holed polygone smoothed (smoothing will be loss)",
                                      "Polygon: invalid point index.", "Polygon: invalid point index."}));

  // The two values just outside the range 0 to 2 of three materials. Unlike a bad point index, a
  // bad material ends the write.
  for (int material : {-1, 3}) {
    Geometry bad;
    bad.polygons.append()->setPropertyIndex(material);
    OrvTest::MemoryStream badOut;
    TdOrv::CWriter badWriter(&badOut, &bad.document);
    EXPECT_EQ(errorOf([&] { CGeometryDBIO(bad.place(false, 3)).writePolygons(badWriter); }),
              "Error writing polygone");
    EXPECT_EQ(bad.document.messages, std::vector<std::string>{"Polygon: invalid property index"});
  }
  // Given by an external storage, the rejected polygon is "Can't write polygone".
  struct OnePolygon : TdOrv::COrvExtStorage {
    void beginPoints(TdOrv::COrvMgr*, int) override {}
    bool putPoint(TdOrv::COrvMgr*, const TdOrv::COrvVector*, int) override { return true; }
    void beginPolygons(TdOrv::COrvMgr*, int) override {}
    bool putPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon*, int) override { return true; }
    int getPointCount(TdOrv::COrvMgr*) override { return 0; }
    bool getPoint(TdOrv::COrvMgr*, TdOrv::COrvVector*, int) override { return true; }
    int getPolygonCount(TdOrv::COrvMgr*) override { return 1; }
    bool getPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon* out, int) override {
      out->setPropertyIndex(5);
      return true;
    }
  } storage;
  Geometry stored;
  // place() can only offer this Geometry's own Storage, so the local one is put in by hand. Its
  // material 5 is out of range for the three materials given.
  TdOrv::CGeometryPlace place = stored.place(false, 3);
  place.storage = &storage;
  OrvTest::MemoryStream storedOut;
  TdOrv::CWriter storedWriter(&storedOut, &stored.document);
  EXPECT_EQ(errorOf([&] { CGeometryDBIO(place).writePolygons(storedWriter); }), "Can't write polygone");
  EXPECT_EQ(stored.document.messages, std::vector<std::string>{"Polygon: invalid property index"});
}

TEST(GeometryProgress, ReportsAndCancels) {
  Geometry g;
  std::string text = "250\n";
  for (int i = 0; i < 250; ++i) text += "1 2 3\n";
  TdOrv::CTokenReader& r = g.text(text);
  CGeometryDBIO(g.place()).readPoints(r);
  ASSERT_FALSE(g.document.progressCalls.empty());
  EXPECT_EQ(g.document.progressCalls.front(), std::make_pair(0, 2000));
  // Points fill the first half of the 2000 progress steps. Polygons start at 1000, as the first
  // call of the cancelled read below shows.
  for (const auto& call : g.document.progressCalls) EXPECT_LE(call.first, 1000);

  Geometry c;
  c.document.cancelAtCall = 1;
  OrvTest::MemoryStream polygons("2 p 0 0 p 0 0");
  TdOrv::CNumberReader reader(&c.document, &polygons);
  EXPECT_EQ(errorOf([&] { CGeometryDBIO(c.place()).readPolygons(reader); }), "Operation cancelled");
  EXPECT_EQ(c.document.progressCalls.front(), std::make_pair(1000, 2000));
  EXPECT_EQ(c.polygons.getNbObjects(), 0);
}

} // namespace

// Sections much longer than the writer's batch, and a failure in the middle:
// the stream gets the bytes of every value written before it, in order.
TEST(GeometryWriter, LongSectionsAndAFailureKeepEveryByteWrittenBefore) {
  const int kCount = 5000;
  Geometry g;
  std::string points = std::to_string(kCount) + " \n";
  std::string polygons = std::to_string(kCount) + " \n";
  for (int i = 0; i < kCount; ++i) {
    *static_cast<TdOrv::COrvVector*>(g.points.append()) = {double(i), -0.5 * i, 0.25};
    // y is -0.5 * i: for i = 3 the text is "-1.5", for i = 4 it is "-2.0". Index 0 needs its own
    // case, because -0.5 * 0 is negative zero and the writer must give "0.0" without a sign.
    points += std::to_string(i) + ".0 " + (i == 0 ? "0.0" : "-" + std::to_string(i / 2) + (i % 2 ? ".5" : ".0")) +
              " 0.25 \n";
    CPolygon& p = *g.polygons.append();
    p.storePropertyIndex(i % 3);
    polygons += "\np\t" + std::to_string(i % 3) + " 4 ";
    for (int v = 0; v < 4; ++v) {
      *p.vertices().append() = vertex((i + v) % kCount);
      // The indices wrap at the end, so polygon 4999 uses points 4999, 0, 1 and 2 and no index is
      // out of range.
      polygons += std::to_string((i + v) % kCount) + " ";
    }
  }
  OrvTest::MemoryStream pointsOut, polygonsOut;
  TdOrv::CWriter pointsWriter(&pointsOut, &g.document), polygonsWriter(&polygonsOut, &g.document);
  CGeometryDBIO(g.place()).writePoints(pointsWriter);
  CGeometryDBIO(g.place()).writePolygons(polygonsWriter);
  // Compared inside EXPECT_TRUE so that a failure prints the first 200 bytes and not both long
  // texts.
  EXPECT_TRUE(pointsOut.bytes() == points) << pointsOut.bytes().substr(0, 200);
  EXPECT_TRUE(polygonsOut.bytes() == polygons + "\n") << polygonsOut.bytes().substr(0, 200);

  // Polygon 4000 refers to a material that does not exist.
  g.polygons.getObject(4000)->storePropertyIndex(7);
  OrvTest::MemoryStream failedOut;
  TdOrv::CWriter failedWriter(&failedOut, &g.document);
  EXPECT_EQ(errorOf([&] { CGeometryDBIO(g.place(false, 3)).writePolygons(failedWriter); }),
            "Error writing polygone");
  // The expected bytes are the count line and polygons 0 to 3999 in full. Polygon 4000 had
  // material 4000 % 3 = 1 and starts with point 4000, which makes this search text unique.
  // failedWriter still exists at the comparison, so the bytes must have reached the stream by the
  // time the error is caught.
  std::string before = polygons.substr(0, polygons.find("\np\t1 4 4000 "));
  EXPECT_TRUE(failedOut.bytes() == before) << failedOut.bytes().size() << " bytes, expected " << before.size();
  EXPECT_EQ(g.document.messages, std::vector<std::string>{"Polygon: invalid property index"});
}
