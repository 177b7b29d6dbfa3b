// The pooled storage of the geometry lists: element pointers stay valid as
// lists grow, vertex arrays keep their records when they move between the
// pooled and the heap sizes, and emptied lists start over cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "CBlockPool.h"
#include "COrvR.h"
#include "CORV.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The document reports to feedback, so feedback is declared first, and the destructor's body
// releases the document before the members go away.
struct PooledGeometry : ::testing::Test {
  RecordingFeedback feedback;
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
  ~PooledGeometry() override { doc->release(); }
};

TEST(BlockPool, BlocksAreDistinctAlignedAndReused) {
  CBlockPool pool(20);
  EXPECT_EQ(pool.blockSize(), 24u) << "rounded up to a multiple of 8";
  std::set<char*> seen;
  std::vector<char*> blocks;
  for (int i = 0; i < 1000; ++i) {  // several chunks
    char* block = static_cast<char*>(pool.allocate());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
    // The whole block is filled, so blocks that overlap would spoil each other's bytes. The last
    // byte, 23, is checked only after all blocks have been handed out and filled.
    std::memset(block, i & 0xFF, 24);
    EXPECT_TRUE(seen.insert(block).second) << "block handed out twice";
    blocks.push_back(block);
  }
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(blocks[i][23], static_cast<char>(i & 0xFF)) << i;
  // Released blocks are reused in reverse order: 10 goes back first and 500 second, so 500 comes
  // out first.
  pool.release(blocks[10]);
  pool.release(blocks[500]);
  EXPECT_EQ(pool.allocate(), blocks[500]) << "last released first";
  EXPECT_EQ(pool.allocate(), blocks[10]);
  EXPECT_GT(pool.reservedBytes(), 1000u * 24u);
  // Gives back all the memory at once, including blocks that were never released one by one; the
  // pointers in blocks must not be used after this.
  pool.releaseAll();
  EXPECT_EQ(pool.reservedBytes(), 0u);
  EXPECT_NE(pool.allocate(), nullptr) << "usable again after releaseAll";
}

// A pool grown well past its heap chunks takes large blocks: they hand out
// distinct blocks that keep their contents and go back with releaseAll.
TEST(BlockPool, ALargePoolKeepsItsBlocksAcrossLargeChunks) {
  CBlockPool pool(72);
  const int count = 120000;  // about 8.6 MB: several large chunks
  std::vector<char*> blocks;
  blocks.reserve(count);
  for (int i = 0; i < count; ++i) {
    char* block = static_cast<char*>(pool.allocate());
    // An assertion that stops the test, since a broken pool would otherwise report up to 120000
    // failures.
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
    // The first bytes hold the full index, which tells any two blocks apart; the fill covers the
    // rest up to byte 71, so an overlap at either end shows.
    std::memcpy(block, &i, sizeof i);
    std::memset(block + sizeof i, i & 0x7F, 72 - sizeof i);
    blocks.push_back(block);
  }
  std::set<char*> distinct(blocks.begin(), blocks.end());
  EXPECT_EQ(distinct.size(), blocks.size());
  for (int i = 0; i < count; i += 97) {
    int stored;
    std::memcpy(&stored, blocks[i], sizeof stored);
    EXPECT_EQ(stored, i);
    EXPECT_EQ(blocks[i][71], static_cast<char>(i & 0x7F)) << i;
  }
  EXPECT_GE(pool.reservedBytes(), std::size_t(count) * 72u);
  pool.releaseAll();
  EXPECT_EQ(pool.reservedBytes(), 0u);
  // The pool has to grow to the same size again after giving everything back, not just hand out a
  // first block.
  for (int i = 0; i < count; ++i) ASSERT_NE(pool.allocate(), nullptr);
}

TEST_F(PooledGeometry, ElementPointersSurviveGrowthInsertionAndRemoval) {
  TOrvObjectMgr<COrvVector>* points = doc->getPoints();
  TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
  std::vector<COrvVector*> pointHandles;
  std::vector<COrvPolygon*> polygonHandles;
  for (int i = 0; i < 5000; ++i) {  // beyond the initial 1024 and several chunks
    // Index -1 appends and 0 inserts at the front, so after four rounds the order is 2, 0, 1, 3.
    // The elements' indices keep shifting while the pointers collected here have to stay valid.
    COrvVector* p = points->newOrvObject(i % 2 ? -1 : 0);
    *p = {double(i), -double(i), 0.5 * i};
    pointHandles.push_back(p);
    COrvPolygon* polygon = polygons->newOrvObject(-1);
    polygon->setSmoothed(i % 3 == 0);
    polygon->getVertices()->newOrvObject(-1)->point = i;
    polygonHandles.push_back(polygon);
  }
  for (int i = 0; i < 5000; i += 7) {
    EXPECT_EQ(pointHandles[i]->x, double(i));
    EXPECT_EQ(pointHandles[i]->z, 0.5 * i);
    EXPECT_EQ(polygonHandles[i]->getVertices()->getOrvObject(0)->point, i);
    EXPECT_EQ(polygonHandles[i]->getSmoothed(), i % 3 == 0);
  }
  // Odd points went last, even ones first (in reverse): point 4999 is last.
  EXPECT_EQ(points->getOrvObject(4999), pointHandles[4999]);
  EXPECT_EQ(points->getOrvObject(0), pointHandles[4998]);
  // A removed polygon's place is taken by a new one; the others are untouched.
  polygons->removeObject(100);
  // The new polygon may get the storage of the removed one, which held a vertex, so it is checked
  // to start empty. Polygon 101 has moved down to index 100 but keeps its address; the pointer in
  // polygonHandles[100] is no longer usable.
  COrvPolygon* fresh = polygons->newOrvObject(-1);
  EXPECT_EQ(fresh->getVertices()->getNbObjects(), 0);
  EXPECT_EQ(fresh->getHoles()->getNbObjects(), 0);
  EXPECT_FALSE(fresh->getSmoothed());
  EXPECT_EQ(polygons->getOrvObject(100), polygonHandles[101]);
  EXPECT_EQ(polygonHandles[101]->getVertices()->getOrvObject(0)->point, 101);
  EXPECT_TRUE(feedback.messages.empty());
}

// Vertex lists grown one by one and reserved to exact sizes keep every record
// as their arrays move between the pooled sizes and the heap.
TEST_F(PooledGeometry, VertexRecordsSurviveEveryArraySize) {
  TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
  const int kLongest = 40;
  // Polygon n gets n vertices in its outline and n in its hole, so that lengths from 0 to 40 are
  // covered, each reached by growing one vertex at a time.
  for (int n = 0; n <= kLongest; ++n) {
    CPolygon* polygon = static_cast<CPolygon*>(polygons->newOrvObject(-1));
    COrvPolygon::COrvHole* hole = polygon->getHoles()->newOrvObject(-1);
    for (int v = 0; v < n; ++v) {
      COrvVertex* outer = polygon->getVertices()->newOrvObject(-1);
      *outer = {n * 100 + v, ORV_VERTEX_MAPPED, 0.25f * v, -0.5f * n};
      // Inserting at the front reverses the hole: three vertices end up as -2, -1, 0, which is
      // what -(n - 1 - v) gives below. This moves the existing records on each insertion, where
      // the outline just appends.
      hole->getVertices()->newOrvObject(0)->point = -v;
    }
  }
  // Shrink every list to its count and grow it again by one.
  for (int n = 0; n <= kLongest; ++n) {
    CPolygon* polygon = doc->polygons().getObject(n);
    // Reserving less than the count shrinks to the count and drops no record; an empty list goes
    // back to 3 places. A larger request is met exactly, so the empty list then goes from 3 down
    // to 1.
    polygon->vertices().reserve(0);
    EXPECT_EQ(polygon->vertices().capacity(), n == 0 ? 3 : n) << n;
    polygon->vertices().reserve(n + 1);
    EXPECT_EQ(polygon->vertices().capacity(), n + 1) << n;
  }
  // The records are compared after all lists have been resized, so one list writing into another's
  // array would be noticed.
  for (int n = 0; n <= kLongest; ++n) {
    COrvPolygon* polygon = polygons->getOrvObject(n);
    ASSERT_EQ(polygon->getVertices()->getNbObjects(), n);
    TOrvObjectMgr<COrvVertex>* hole = polygon->getHoles()->getOrvObject(0)->getVertices();
    ASSERT_EQ(hole->getNbObjects(), n);
    for (int v = 0; v < n; ++v) {
      const COrvVertex* outer = polygon->getVertices()->getOrvObject(v);
      EXPECT_EQ(outer->point, n * 100 + v);
      EXPECT_EQ(outer->flags, ORV_VERTEX_MAPPED);
      EXPECT_EQ(outer->u, 0.25f * v);
      EXPECT_EQ(outer->v, -0.5f * n);
      EXPECT_EQ(hole->getOrvObject(v)->point, -(n - 1 - v));
    }
  }
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(PooledGeometry, AHoleListIsMadeOnlyWhenAskedFor) {
  CPolygon* polygon = static_cast<CPolygon*>(doc->getPolygons()->newOrvObject(-1));
  // Asking for the count does not need a list; the first getHoles() makes it.
  EXPECT_EQ(polygon->holeCount(), 0);
  polygon->getHoles()->newOrvObject(-1);
  polygon->getHoles()->newOrvObject(-1);
  EXPECT_EQ(polygon->holeCount(), 2);
  // After a reset the polygon can be used like a new one: its holes are gone and getHoles() again
  // gives an empty list.
  polygon->reset();
  EXPECT_EQ(polygon->holeCount(), 0);
  EXPECT_EQ(polygon->getHoles()->getNbObjects(), 0);
}

// A read document holds hole lists only for the polygons that have holes.
TEST_F(PooledGeometry, AReadDocumentMakesNoHoleListForPolygonsWithoutHoles) {
  doc->getProperties()->newOrvObject(-1);
  for (int i = 0; i < 4; ++i) *doc->getPoints()->newOrvObject(-1) = {double(i), 0.0, 0.0};
  for (int i = 0; i < 3; ++i) {
    COrvPolygon* polygon = doc->getPolygons()->newOrvObject(-1);
    // The remainder keeps the indices within the four points: the third polygon uses 2, 3 and 0.
    for (int v = 0; v < 3; ++v) polygon->getVertices()->newOrvObject(-1)->point = (i + v) % 4;
    // The middle polygon alone gets a hole, so a list made for its neighbour on either side while
    // reading would be found.
    if (i == 1) {
      TOrvObjectMgr<COrvVertex>* hole = polygon->getHoles()->newOrvObject(-1)->getVertices();
      for (int v = 0; v < 3; ++v) hole->newOrvObject(-1)->point = v;
    }
  }
  OrvTest::MemoryStream written;
  ASSERT_EQ(doc->write(&written), 0);

  RecordingFeedback readFeedback;
  CORV* read = dynamic_cast<CORV*>(orv_new_mgr(20, &readFeedback, nullptr));
  OrvTest::MemoryStream source(written.bytes());
  ASSERT_EQ(read->read(&source), 0);
  ASSERT_EQ(read->polygons().getNbObjects(), 3);
  // hasHoleList() is asked because calling getHoles() would itself make the list that must not be
  // there.
  EXPECT_FALSE(read->polygons().getObject(0)->hasHoleList());
  EXPECT_TRUE(read->polygons().getObject(1)->hasHoleList());
  EXPECT_EQ(read->polygons().getObject(1)->holeCount(), 1);
  EXPECT_FALSE(read->polygons().getObject(2)->hasHoleList());
  EXPECT_TRUE(readFeedback.messages.empty());
  // The fixture releases just its own document, so this one is released here, while its feedback
  // and source still exist.
  read->release();
}

TEST_F(PooledGeometry, AnEmptiedListIsFilledAgain) {
  CPointList& points = doc->points();
  CPolygonList& polygons = doc->polygons();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3000; ++i) {
      // The round is added to the value so that a record left over from an earlier round would not
      // pass: the last y is 2999, then 3000, then 3001.
      points.append()->y = i + round;
      CPolygon* polygon = polygons.append();
      for (int v = 0; v < 4; ++v) polygon->vertices().append()->point = i + v;
    }
    EXPECT_EQ(points.getObject(2999)->y, 2999.0 + round);
    EXPECT_EQ(polygons.getObject(1234)->vertices().data()[3].point, 1237);
    // Both lists are emptied while the document lives on, so the next round fills the same lists
    // again; element pointers from this round end here.
    points.clear();
    polygons.clear();
    EXPECT_EQ(points.getNbObjects(), 0);
    EXPECT_EQ(polygons.getNbObjects(), 0);
  }
}

} // namespace
