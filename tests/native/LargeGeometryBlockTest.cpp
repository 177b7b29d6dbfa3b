// Documents with geometry blocks of many 64 KB pieces of text, read in large
// pieces: the same model, bytes and messages as any other read.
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

// Builds one document of 140000 points and as many polygons, writes it to memory and reads it
// back, so that reading has to cope with items anywhere in a very long block. One test compares
// the bytes of a read copy, one compares what a storage is handed with what a model holds, and one
// spoils a single token deep in a block and checks message, result and neighbouring items.
// Expected values are computed from an item's index, so a change to the generator has to be
// matched in the checks.
constexpr int kCount = 140000;  // megabytes of text in each block

// Plain, smoothed and holed polygons, vertices with and without markers,
// coordinates short and long.
COrvMgr* largeDocument() {
  // The caller owns the document and releases it. Polygon 42, for example, has property 0, three
  // mapped vertices with u of 0, 0.25 and 0.5, no smoothing, and one hole on points 52, 53 and 54.
  COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr);
  for (int m = 0; m < 3; ++m) doc->getProperties()->newOrvObject(-1);
  for (int i = 0; i < kCount; ++i) *doc->getPoints()->newOrvObject(-1) = {i * 0.5, -i / 7.0, (i % 100) * 1.25};
  for (int i = 0; i < kCount; ++i) {
    COrvPolygon* polygon = doc->getPolygons()->newOrvObject(-1);
    polygon->setPropertyIndex(i % 3);
    if (i % 4 == 1) polygon->setSmoothed(true);
    for (int v = 0; v < 3 + i % 3; ++v) {
      // The modulo keeps the last polygons inside the point list: polygon 139999 uses points
      // 139999, 0 and so on.
      COrvVertex vertex{(i + v) % kCount, 0, 0.0f, 0.0f};
      if (i % 5 == 0) vertex.flags |= ORV_VERTEX_I;
      if (i % 6 == 0) {
        vertex.flags |= ORV_VERTEX_MAPPED;
        vertex.u = 0.25f * v;
        vertex.v = -1.5f;
      }
      *polygon->getVertices()->newOrvObject(-1) = vertex;
    }
    if (i % 7 == 0) {
      TOrvObjectMgr<COrvVertex>* hole = polygon->getHoles()->newOrvObject(-1)->getVertices();
      for (int v = 0; v < 3; ++v) hole->newOrvObject(-1)->point = (i + 10 + v) % kCount;
    }
  }
  return doc;
}

// A failed write is recorded against the running test, but the bytes gathered up to then are still
// returned.
std::string bytesOf(COrvMgr* doc) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), 0);
  return stream.bytes();
}

// Replaces token `token` of item `index` of a block: after the count each
// point is a line of its own, each polygon follows a line feed of its own.
std::string withToken(std::string bytes, const char* block, int index, int token, const char* text) {
  // Starts at the line feed that ends the count. Point 2 lies two line feeds further on; polygon 2
  // needs three, because a polygon's own line feed comes before it.
  std::size_t at = bytes.find('\n', bytes.find(std::string("<") + block + "><![CDATA["));
  const int skip = std::strcmp(block, "Polygons") == 0 ? index + 1 : index;
  for (int s = 0; s < skip; ++s) at = bytes.find('\n', at + 1);
  ++at;
  // Only a space or tab separates tokens here, so each step moves just past the next one. Token 0
  // starts right at the item.
  for (int t = 0; t < token; ++t) at = bytes.find_first_of(" \t", at) + 1;
  bytes.replace(at, bytes.find_first_of(" \t", at) - at, text);
  return bytes;
}

// Only receives: it keeps a copy of each item it is handed and reports zero items of its own, so
// it serves documents that are read, not written.
struct Storage : COrvExtStorage {
  void beginPoints(COrvMgr*, int) override {}
  bool putPoint(COrvMgr*, const COrvVector* p, int) override {
    points.push_back(*p);
    return true;
  }
  void beginPolygons(COrvMgr*, int) override {}
  bool putPolygon(COrvMgr*, COrvPolygon* p, int) override {
    // Outer vertices come first, then those of each hole in order, so entry 0 is the polygon's
    // first outer vertex.
    std::vector<COrvVertex> all;
    for (int v = 0; v < p->getVertices()->getNbObjects(); ++v) all.push_back(*p->getVertices()->getOrvObject(v));
    for (int h = 0; h < p->getHoles()->getNbObjects(); ++h) {
      TOrvObjectMgr<COrvVertex>* hole = p->getHoles()->getOrvObject(h)->getVertices();
      for (int v = 0; v < hole->getNbObjects(); ++v) all.push_back(*hole->getOrvObject(v));
    }
    polygons.push_back({p->getPropertyIndex(), p->getSmoothed(), p->getHoles()->getNbObjects(), all});
    return true;
  }
  int getPointCount(COrvMgr*) override { return 0; }
  bool getPoint(COrvMgr*, COrvVector*, int) override { return false; }
  int getPolygonCount(COrvMgr*) override { return 0; }
  bool getPolygon(COrvMgr*, COrvPolygon*, int) override { return false; }

  struct Polygon {
    int material;
    bool smoothed;
    int holes;
    std::vector<COrvVertex> vertices;
  };
  std::vector<COrvVector> points;
  std::vector<Polygon> polygons;
};

TEST(LargeGeometryBlocks, ReadIntoTheModelAndWrittenAgainGiveTheSameBytes) {
  COrvMgr* original = largeDocument();
  const std::string bytes = bytesOf(original);
  COrvMgr* copy = COrvMgr::createDocument(nullptr, nullptr);
  MemoryStream input(bytes);
  ASSERT_EQ(copy->read(&input), 0);
  ASSERT_EQ(copy->getPoints()->getNbObjects(), kCount);
  ASSERT_EQ(copy->getPolygons()->getNbObjects(), kCount);
  // The blocks are written again from the model (the rest gains the
  // instance every read adds).
  auto blocks = [](const std::string& text) {
    // If an opening or closing tag is missing, the result is empty, since a missing start is npos
    // and cannot be below the end.
    std::size_t from = text.find("<Points>"), to = text.find("</Polygons>");
    return from < to && to != std::string::npos ? text.substr(from, to - from) : std::string();
  };
  const std::string again = bytesOf(copy);
  // Without this check, two texts that both lack the blocks would compare equal below.
  EXPECT_FALSE(blocks(bytes).empty());
  // Compared as a bool, so a mismatch does not print megabytes of text.
  EXPECT_TRUE(blocks(again) == blocks(bytes));
  original->release();
  copy->release();
}

TEST(LargeGeometryBlocks, TheStorageReceivesWhatTheModelHolds) {
  COrvMgr* original = largeDocument();
  Storage storage;
  COrvMgr* reader = COrvMgr::createDocument(nullptr, &storage);
  MemoryStream input(bytesOf(original));
  ASSERT_EQ(reader->read(&input), 0);
  COrvMgr* model = COrvMgr::createDocument(nullptr, nullptr);
  MemoryStream again(bytesOf(original));
  ASSERT_EQ(model->read(&again), 0);
  // The sizes must hold before the loop indexes both vectors up to kCount.
  ASSERT_EQ(storage.points.size(), static_cast<std::size_t>(kCount));
  ASSERT_EQ(storage.polygons.size(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    const COrvVector* p = model->getPoints()->getOrvObject(i);
    // Compares the bits, so a coordinate that differs only in its last place fails too.
    ASSERT_EQ(std::memcmp(&storage.points[i], p, sizeof *p), 0) << "point " << i;
    COrvPolygon* polygon = model->getPolygons()->getOrvObject(i);
    const Storage::Polygon& given = storage.polygons[i];
    ASSERT_EQ(given.material, i % 3);
    ASSERT_EQ(given.smoothed, polygon->getSmoothed()) << "polygon " << i;
    ASSERT_EQ(given.holes, i % 7 == 0 ? 1 : 0) << "polygon " << i;
    // Polygon 14 has 3 + 2 outer vertices and one hole of 3, which makes 8.
    ASSERT_EQ(given.vertices.size(), static_cast<std::size_t>(3 + i % 3 + 3 * given.holes)) << "polygon " << i;
    const COrvVertex& first = given.vertices[0];
    EXPECT_EQ(first.point, i);
    EXPECT_EQ(first.flags, (i % 5 == 0 ? ORV_VERTEX_I : 0u) | (i % 6 == 0 ? ORV_VERTEX_MAPPED : 0u));
    if (i % 6 == 0) {
      EXPECT_EQ(given.vertices[1].u, 0.25f);
    }
  }
  original->release();
  reader->release();
  model->release();
}

TEST(LargeGeometryBlocks, FailuresAndWarningsNameTheItemDeepInTheBlock) {
  COrvMgr* original = largeDocument();
  const std::string bytes = bytesOf(original);
  struct Case {
    const char* block;
    int item;
    int token;
    const char* text;
    const char* message;
    // With 1 the read fails at the item; with 0 the message is only a warning and all the polygons
    // still arrive.
    int result;
  } cases[] = {
      {"Polygons", 120000, 1, "x", "Error \"This is not a number\" while parsing 'Polygons' data block at polygon 120000", 1},
      {"Polygons", 139998, 0, "q", "Polygone type unknown", 0},
      {"Polygons", 90000, 3, "1.5", "Error \"This is not a integer\" while parsing 'Polygons' data block at polygon 90000", 1},
      {"Points", 123456, 0, "INF", "INF double.", 0},
      {"Points", 139000, 2, "1.0.0", "Error \"This is not a number\" while parsing 'Points' data block at point 139000", 1},
  };
  for (const Case& c : cases) {
    for (bool withStorage : {false, true}) {
      SCOPED_TRACE(std::string(c.message) + (withStorage ? ", into a storage" : ", into the model"));
      RecordingFeedback feedback;
      Storage storage;
      COrvMgr* doc = COrvMgr::createDocument(&feedback, withStorage ? &storage : nullptr);
      // The text is passed by value, so each case spoils one token of an otherwise unchanged
      // document.
      MemoryStream input(withToken(bytes, c.block, c.item, c.token, c.text));
      EXPECT_EQ(doc->read(&input), c.result) << ::testing::PrintToString(feedback.texts());
      EXPECT_TRUE(feedback.has(c.message)) << ::testing::PrintToString(feedback.texts());
      const bool points = std::strcmp(c.block, "Points") == 0;
      if (c.result == 0 && points) {  // the warning's value, and the next point intact
        // INF is read as 1e30. The next point must still have x = 123457 * 0.5 = 61728.5, which
        // shows that the reader went on at the right token.
        const COrvVector& at = withStorage ? storage.points[c.item] : *doc->getPoints()->getOrvObject(c.item);
        const COrvVector& next = withStorage ? storage.points[c.item + 1] : *doc->getPoints()->getOrvObject(c.item + 1);
        EXPECT_EQ(at.x, 1e30);
        EXPECT_EQ(next.x, (c.item + 1) * 0.5);
      }
      if (c.result == 0) {
        EXPECT_EQ(withStorage ? static_cast<int>(storage.polygons.size()) : doc->getPolygons()->getNbObjects(), kCount);
      } else if (withStorage) {
        // Everything before the failing item was handed over.
        EXPECT_EQ(static_cast<int>(points ? storage.points.size() : storage.polygons.size()), c.item);
      }
      // Released inside the loop body, while the feedback and the storage it was given still
      // exist.
      doc->release();
    }
  }
  original->release();
}

} // namespace
