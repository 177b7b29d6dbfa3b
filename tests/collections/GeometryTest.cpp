// Polygons, holes and vertex records; growth and the readers' internal operations.
#include <gtest/gtest.h>

#include <cstring>

#include "COrvR.h"
#include "CORV.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

struct Geometry : ::testing::Test {
  // Declared before the document, whose initializer takes its address. The destructor's body
  // releases the document before the members are destroyed, so the feedback is there for as long
  // as the document is.
  RecordingFeedback feedback;
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
  ~Geometry() override { doc->release(); }
};

// Vertices start with room for three, and the fourth doubles it to 6. Holes start with none, where
// doubling would stay at 0, so the first hole makes room for 2.
TEST_F(Geometry, NewPolygonDefaultsAndVertexCapacity) {
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->getSmoothed());
  EXPECT_EQ(p->getPropertyIndex(), 0);
  EXPECT_EQ(p->getVertices()->getNbObjects(), 0);
  EXPECT_EQ(p->getHoles()->getNbObjects(), 0);
  // Capacities aren't part of the public interface, so the test goes through the implementing
  // class.
  CPolygon* impl = static_cast<CPolygon*>(p);
  EXPECT_EQ(impl->vertices().capacity(), 3);
  for (int i = 0; i < 3; ++i) p->getVertices()->newOrvObject(-1);
  EXPECT_EQ(impl->vertices().capacity(), 3);
  p->getVertices()->newOrvObject(-1);
  EXPECT_EQ(impl->vertices().capacity(), 6) << "doubles when full";
  EXPECT_EQ(impl->holes().capacity(), 0);
  p->getHoles()->newOrvObject(-1);
  EXPECT_EQ(impl->holes().capacity(), 2) << "a capacity of 0 becomes 2";
}

// The message is only a warning and the index is stored anyway. With one material, 0 is in range
// and 1 is the first index beyond it.
TEST_F(Geometry, PropertyIndexBeyondMaterialsIsStoredWithAMessage) {
  doc->getProperties()->newOrvObject(-1);
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  p->setPropertyIndex(0);
  EXPECT_TRUE(feedback.messages.empty());
  p->setPropertyIndex(1);
  EXPECT_EQ(p->getPropertyIndex(), 1);
  EXPECT_EQ(feedback.texts(),
            std::vector<std::string>{"You are assigning a property that does not exist to a polygon."});
  // A polygon outside any document reports nothing.
  CPolygon scratch;
  // The count stays at the one message from before: a polygon of its own has no document to check
  // against or report to.
  scratch.setPropertyIndex(7);
  EXPECT_EQ(scratch.getPropertyIndex(), 7);
  EXPECT_EQ(feedback.messages.size(), 1u);
}

TEST_F(Geometry, InsertedVertexIsZeroAndShiftsTheRest) {
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  for (int i = 0; i < 3; ++i) {
    COrvVertex* v = p->getVertices()->newOrvObject(-1);
    v->point = 10 + i;
    v->flags = ORV_VERTEX_MAPPED;
    v->u = 0.5f;
    v->v = 0.25f;
  }
  // The list is full at three, so this insertion makes it grow as well as shift. The checks below
  // therefore fetch the vertices by index again and don't keep earlier pointers.
  COrvVertex* fresh = p->getVertices()->newOrvObject(1);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->point, 0);
  EXPECT_EQ(fresh->flags, 0u);
  EXPECT_EQ(fresh->u, 0.0f);
  EXPECT_EQ(fresh->v, 0.0f);
  int expected[] = {10, 0, 11, 12};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p->getVertices()->getOrvObject(i)->point, expected[i]);
  // Index 2 held the vertex at 1 before the insertion; its coordinate shows that whole records are
  // shifted, not just the point numbers.
  EXPECT_EQ(p->getVertices()->getOrvObject(2)->u, 0.5f);
}

// The remaining hole keeps its address and its vertices while its index drops from 1 to 0. h0 must
// not be used after the removal.
TEST_F(Geometry, RemovingHoleZeroKeepsHoleOne) {
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  COrvPolygon::COrvHole* h0 = p->getHoles()->newOrvObject(-1);
  COrvPolygon::COrvHole* h1 = p->getHoles()->newOrvObject(-1);
  h1->getVertices()->newOrvObject(-1)->point = 42;
  // The const and the non-const accessor must give the same list, not a copy.
  EXPECT_EQ(h0->getVertices(), static_cast<const COrvPolygon::COrvHole*>(h0)->getVertices());
  p->getHoles()->removeObject(0);
  ASSERT_EQ(p->getHoles()->getNbObjects(), 1);
  EXPECT_EQ(p->getHoles()->getOrvObject(0), h1);
  EXPECT_EQ(h1->getVertices()->getOrvObject(0)->point, 42);
}

// The list is two levels below the document, in a hole of a polygon, and its errors must still
// reach the document's feedback.
TEST_F(Geometry, HoleVertexListsReportThroughTheDocument) {
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  COrvPolygon::COrvHole* h = p->getHoles()->newOrvObject(-1);
  EXPECT_EQ(h->getVertices()->getOrvObject(0), nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"getOrvObject: Bad index value"});
}

// Everything is first set to something other than its default, so that a part reset() skips would
// show. Two materials exist so that index 1 is valid.
TEST_F(Geometry, ResetClearsEverything) {
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  p->setSmoothed(true);
  doc->getProperties()->newOrvObject(-1);
  doc->getProperties()->newOrvObject(-1);
  p->setPropertyIndex(1);
  p->getVertices()->newOrvObject(-1);
  p->getHoles()->newOrvObject(-1)->getVertices()->newOrvObject(-1);
  static_cast<CPolygon*>(p)->reset();
  EXPECT_FALSE(p->getSmoothed());
  EXPECT_EQ(p->getPropertyIndex(), 0);
  EXPECT_EQ(p->getVertices()->getNbObjects(), 0);
  EXPECT_EQ(p->getHoles()->getNbObjects(), 0);
}

// Reserving sets the capacity exactly, and downwards too: asking for 1 with three points stored
// gives 3, so no point is lost.
TEST_F(Geometry, ReserveAndPositionalLookup) {
  CPointList& points = doc->points();
  points.reserve(5000);
  EXPECT_EQ(points.capacity(), 5000);
  for (int i = 0; i < 3; ++i) points.append()->x = i;
  points.reserve(1);
  EXPECT_EQ(points.capacity(), 3) << "never below the count";
  EXPECT_EQ(points.getObject(2)->x, 2.0);
  // getObject throws for a bad index, where getOrvObject returns null and reports a message. It
  // doesn't take -1 as the last element either.
  EXPECT_THROW(points.getObject(3), std::out_of_range);
  try {
    points.getObject(-1);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "getObject: index out of range");
  }
  COrvVector* fresh = doc->getPoints()->newOrvObject(-1);
  EXPECT_EQ(fresh->x, 0.0);
  EXPECT_EQ(fresh->y, 0.0);
  EXPECT_EQ(fresh->z, 0.0);
}

// Moving 0 to 2 turns a, b, c into b, c, a. The comparison is by address, so pointers held by
// callers must still refer to the same points after a move.
TEST_F(Geometry, PointsMoveWithoutLossOrDuplication) {
  COrvVector* a = doc->getPoints()->newOrvObject(-1);
  COrvVector* b = doc->getPoints()->newOrvObject(-1);
  COrvVector* c = doc->getPoints()->newOrvObject(-1);
  doc->getPoints()->moveObject(0, 2);
  EXPECT_EQ(doc->getPoints()->getOrvObject(0), b);
  EXPECT_EQ(doc->getPoints()->getOrvObject(1), c);
  EXPECT_EQ(doc->getPoints()->getOrvObject(2), a);
}

} // namespace
