// Geometry kept by the client: points and polygons go to the external storage
// while reading and come from it while writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Keeps point indices and plain values instead of pointers into the document, so nothing here
// depends on how long a polygon handed to the storage lives. Vertex flags and mapping coordinates
// are not kept.
struct Polygon {
  int material;
  bool smoothed;
  std::vector<int> outer;
  std::vector<std::vector<int>> holes;
};

// An in-memory client that serves both directions. A read announces a count and then puts items
// one by one; a write asks for the count and then gets items by index. Items are appended in the
// order they are put, so a later get by the same index relies on puts that run upwards from 0.
class Storage : public COrvExtStorage {
public:
  std::vector<COrvVector> points;
  std::vector<Polygon> polygons;
  // The start value -1 tells a count that was never announced from an announced count of 0.
  int announcedPoints = -1, announcedPolygons = -1;
  // One value serves points and polygons alike, and -1 matches no index, so nothing is refused by
  // default.
  int refuseAt = -1;  // index at which put/get answers false

  void beginPoints(COrvMgr*, int count) override { announcedPoints = count; }
  bool putPoint(COrvMgr*, const COrvVector* p, int index) override {
    if (index == refuseAt) return false;
    points.push_back(*p);
    return true;
  }
  void beginPolygons(COrvMgr*, int count) override { announcedPolygons = count; }
  bool putPolygon(COrvMgr*, COrvPolygon* p, int index) override {
    if (index == refuseAt) return false;
    Polygon copy{p->getPropertyIndex(), p->getSmoothed(), {}, {}};
    for (int i = 0; i < p->getVertices()->getNbObjects(); ++i) copy.outer.push_back(p->getVertices()->getOrvObject(i)->point);
    // Each hole first gets its own empty list, which the inner loop then fills through back(), so
    // a hole without vertices still counts.
    for (int h = 0; h < p->getHoles()->getNbObjects(); ++h) {
      copy.holes.emplace_back();
      TOrvObjectMgr<COrvVertex>* hole = p->getHoles()->getOrvObject(h)->getVertices();
      for (int i = 0; i < hole->getNbObjects(); ++i) copy.holes.back().push_back(hole->getOrvObject(i)->point);
    }
    polygons.push_back(copy);
    return true;
  }
  int getPointCount(COrvMgr*) override { return static_cast<int>(points.size()); }
  bool getPoint(COrvMgr*, COrvVector* out, int index) override {
    if (index == refuseAt) return false;
    *out = points[static_cast<std::size_t>(index)];
    return true;
  }
  int getPolygonCount(COrvMgr*) override { return static_cast<int>(polygons.size()); }
  // Vertices and holes are added to whatever the polygon already has, so it must come in empty;
  // one left over from an earlier call would grow.
  bool getPolygon(COrvMgr*, COrvPolygon* out, int index) override {
    if (index == refuseAt) return false;
    const Polygon& p = polygons[static_cast<std::size_t>(index)];
    out->setPropertyIndex(p.material);
    out->setSmoothed(p.smoothed);
    for (int v : p.outer) out->getVertices()->newOrvObject(-1)->point = v;
    for (const auto& hole : p.holes) {
      TOrvObjectMgr<COrvVertex>* vertices = out->getHoles()->newOrvObject(-1)->getVertices();
      for (int v : hole) vertices->newOrvObject(-1)->point = v;
    }
    return true;
  }
};

// Point i is (i, 2i, 0.5), and the polygons use indices within 0 to 5. Both have material 0, so a
// document that writes them needs at least one property.
Storage sampleStorage() {
  Storage s;
  for (int i = 0; i < 6; ++i) s.points.push_back({1.0 * i, 2.0 * i, 0.5});
  s.polygons.push_back({0, false, {0, 1, 2, 3}, {{4, 5, 1}}});
  s.polygons.push_back({0, true, {3, 4, 5}, {}});
  return s;
}

TEST(ExternalStorage, WriteFromAndReadIntoTheStorage) {
  Storage source = sampleStorage();
  RecordingFeedback feedback;
  COrvMgr* writer = COrvMgr::createDocument(&feedback, &source);
  // Properties are not part of the external storage, so the document itself has to supply the one
  // that material 0 refers to.
  writer->getProperties()->newOrvObject(-1);
  MemoryStream stream;
  ASSERT_EQ(writer->write(&stream), 0) << ::testing::PrintToString(feedback.texts());
  // The geometry went straight from the storage into the stream; the writer's own list was not
  // used on the way.
  EXPECT_EQ(writer->getPoints()->getNbObjects(), 0);

  Storage target;
  COrvMgr* reader = COrvMgr::createDocument(&feedback, &target);
  MemoryStream input(stream.bytes());
  ASSERT_EQ(reader->read(&input), 0) << ::testing::PrintToString(feedback.texts());
  EXPECT_EQ(target.announcedPoints, 6);
  EXPECT_EQ(target.announcedPolygons, 2);
  ASSERT_EQ(target.points.size(), 6u);
  // Point 5 was stored with y = 2 * 5.
  EXPECT_EQ(target.points[5].y, 10.0);
  ASSERT_EQ(target.polygons.size(), 2u);
  EXPECT_EQ(target.polygons[0].outer, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(target.polygons[0].holes, (std::vector<std::vector<int>>{{4, 5, 1}}));
  EXPECT_TRUE(target.polygons[1].smoothed);
  EXPECT_EQ(reader->getPoints()->getNbObjects(), 0) << "the document's own lists stay empty";
  EXPECT_EQ(reader->getPolygons()->getNbObjects(), 0);
  writer->release();
  reader->release();
}

TEST(ExternalStorage, EmptyStorageWritesAnEmptyPointsBlock) {
  Storage empty;
  COrvMgr* doc = COrvMgr::createDocument(nullptr, &empty);
  *doc->getPoints()->newOrvObject(-1) = {1, 2, 3};  // not consulted
  MemoryStream stream;
  ASSERT_EQ(doc->write(&stream), 0);
  // With a storage the count stands on a line of its own after the block opens. A document without
  // one writes the 0 directly behind the bracket. The 0 also shows that the point in the
  // document's own list was left out.
  EXPECT_NE(stream.bytes().find("<Points><![CDATA[\n0 \n]]>"), std::string::npos);
  doc->release();
}

TEST(ExternalStorage, RefusalCancelsReadAndWrite) {
  Storage source = sampleStorage();
  COrvMgr* writer = COrvMgr::createDocument(nullptr, &source);
  writer->getProperties()->newOrvObject(-1);
  MemoryStream stream;
  ASSERT_EQ(writer->write(&stream), 0);

  RecordingFeedback feedback;
  Storage refusing;
  // The first putPoint already answers false, so the read ends before any point is stored.
  refusing.refuseAt = 0;
  COrvMgr* reader = COrvMgr::createDocument(&feedback, &refusing);
  MemoryStream input(stream.bytes());
  EXPECT_EQ(reader->read(&input), 1);
  EXPECT_TRUE(feedback.hasContaining("External storage cancel IO")) << ::testing::PrintToString(feedback.texts());

  feedback.clear();
  // The first writer is done with this storage, so the change affects only the next one. Point 0
  // is delivered and point 1 refused, which ends the save in the middle of the points.
  source.refuseAt = 1;
  RecordingFeedback writeFeedback;
  COrvMgr* failing = COrvMgr::createDocument(&writeFeedback, &source);
  MemoryStream out;
  // The same refusal gives 2 from a write but 1 from a read.
  EXPECT_EQ(failing->write(&out), 2);
  EXPECT_TRUE(writeFeedback.hasContaining("External storage cancel IO")) << ::testing::PrintToString(writeFeedback.texts());
  writer->release();
  reader->release();
  failing->release();
}

} // namespace
