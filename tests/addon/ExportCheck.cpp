#include "ExportCheck.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "MemoryStream.h"
#include "RecordingFeedback.h"

namespace AddonTest {
namespace {

// Copies the vertices out, so the result stays valid after the document is released. A null list
// gives an empty contour.
std::vector<TdOrv::COrvVertex> verticesOf(TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* list) {
  std::vector<TdOrv::COrvVertex> out;
  for (int i = 0; list != nullptr && i < list->getNbObjects(); ++i) out.push_back(*list->getOrvObject(i));
  return out;
}

} // namespace

ReadBack readBack(const std::string& bytes) {
  ReadBack back;
  OrvTest::RecordingFeedback feedback;
  OrvTest::MemoryStream stream(bytes);
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback);
  // The result keeps its initial -1 here, which a caller can tell from a successful read's 0.
  if (document == nullptr) return back;
  // Whatever the document holds is collected even when reading fails, so callers check the result
  // before they trust the geometry.
  back.result = document->read(&stream);
  TdOrv::TOrvObjectMgr<TdOrv::COrvVector>* points = document->getPoints();
  for (int i = 0; i < points->getNbObjects(); ++i) back.geometry.points.push_back(*points->getOrvObject(i));
  TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = document->getPolygons();
  for (int i = 0; i < polygons->getNbObjects(); ++i) {
    TdOrv::COrvPolygon* source = polygons->getOrvObject(i);
    Polygon polygon;
    polygon.material = source->getPropertyIndex();
    polygon.contours.push_back(verticesOf(source->getVertices()));
    for (int h = 0; h < source->getHoles()->getNbObjects(); ++h)
      polygon.contours.push_back(verticesOf(source->getHoles()->getOrvObject(h)->getVertices()));
    back.geometry.polygons.push_back(polygon);
  }
  back.materials = document->getProperties()->getNbObjects();
  back.messages = feedback.texts();
  // Released last, since the lists and polygons used above belong to the document.
  document->release();
  return back;
}

Geometry expectedGeometry(const HostKit::HostModel& model) {
  Geometry geometry;
  int ownMaterial = static_cast<int>(model.materials.size());
  for (const HostKit::HostElement& element : model.elements) {
    for (const HostKit::HostBody& body : element.bodies) {
      if (!body.present || body.polygons.empty()) continue;
      int base = static_cast<int>(geometry.points.size());
      for (const HostKit::Vec3& v : body.vertices) {
        HostKit::Vec3 p = body.transformed(v);
        geometry.points.push_back({p.x * 100, p.y * 100, p.z * 100});
      }
      for (size_t p = 0; p < body.polygons.size(); ++p) {
        const HostKit::HostPolygon& source = body.polygons[p];
        Polygon polygon;
        polygon.material = source.material - 1;
        if (source.texture != 0 && model.textures[static_cast<size_t>(source.texture - 1)].valid)
          polygon.material = ownMaterial++;
        for (Int32 k = 0; k < source.contourCount; ++k) {
          std::vector<TdOrv::COrvVertex> vertices;
          for (Int32 v : body.contour(p, static_cast<size_t>(k))) vertices.push_back({base + v, 0, 0, 0});
          polygon.contours.push_back(vertices);
        }
        geometry.polygons.push_back(polygon);
      }
    }
  }
  return geometry;
}

// The size assertions guard the indexing below. A failed one leaves this function but not the
// calling test, which goes on.
void expectSameGeometry(const Geometry& actual, const Geometry& expected) {
  ASSERT_EQ(actual.points.size(), expected.points.size());
  for (size_t i = 0; i < actual.points.size(); ++i) {
    EXPECT_NEAR(actual.points[i].x, expected.points[i].x, 1e-6) << "point " << i;
    EXPECT_NEAR(actual.points[i].y, expected.points[i].y, 1e-6) << "point " << i;
    EXPECT_NEAR(actual.points[i].z, expected.points[i].z, 1e-6) << "point " << i;
  }
  ASSERT_EQ(actual.polygons.size(), expected.polygons.size());
  for (size_t i = 0; i < actual.polygons.size(); ++i) {
    const Polygon& a = actual.polygons[i];
    const Polygon& e = expected.polygons[i];
    EXPECT_EQ(a.material, e.material) << "polygon " << i;
    ASSERT_EQ(a.contours.size(), e.contours.size()) << "polygon " << i;
    for (size_t c = 0; c < a.contours.size(); ++c) {
      ASSERT_EQ(a.contours[c].size(), e.contours[c].size()) << "polygon " << i << " contour " << c;
      // Only the point index of a vertex is compared; its other fields are not checked.
      for (size_t v = 0; v < a.contours[c].size(); ++v)
        EXPECT_EQ(a.contours[c][v].point, e.contours[c][v].point) << "polygon " << i << " contour " << c;
    }
  }
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool fileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

} // namespace AddonTest
