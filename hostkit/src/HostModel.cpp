/*
 * Gives a new model its default view, sun, place and render settings, and completes the tables of
 * a body. A body comes either with edges and signed edge lists or with contours; build() derives
 * the one from the other and then computes the normals, which need the contours. Vertex numbers
 * are 0-based in contours and 1-based in edges.
 */
#include "HostModel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <vector>

namespace HostKit {

HostModel::HostModel() {
  projection.isPersp = 1;
  projection.viewAngle = 60;
  projection.eyeX = 10;
  projection.eyeY = -10;
  projection.eyeZ = 2;
  renderEffects.antialiasLevel = 1;
  renderImage.width = 640;
  renderImage.height = 480;
  for (int i = 0; i < 3; ++i) {
    sun.sunColor[i] = 1;
    sun.ambient[i] = 0.5;
  }
  sun.sunIntensity = 80;
  sun.azimuth = 45;
  sun.altitude = 30;
  place.dayOfYear = 172;
  place.minutes = 720;
}

// The fourth column is the shift: with an identity in the first three and 5, 0, 0 in the fourth,
// (1, 2, 3) becomes (6, 2, 3).
Vec3 HostBody::transformed(const Vec3& v) const {
  const double (&m)[3][4] = matrix;
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]};
}

namespace {

// Newell's normal of a contour, normalised; (0, 0, 1) when degenerate.
Vec3 contourNormal(const std::vector<Vec3>& vertices, IndexRun contour) {
  // The sums start from Vec3's default, which must be zero. The unit square run counterclockwise
  // in the xy plane adds up to (0, 0, 2), twice its area, and ends as (0, 0, 1).
  Vec3 n;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Vec3& a = vertices[static_cast<size_t>(contour[i])];
    const Vec3& b = vertices[static_cast<size_t>(contour[i + 1 < contour.size() ? i + 1 : 0])];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length < 1e-12) return {0, 0, 1};
  return {n.x / length, n.y / length, n.z / length};
}

} // namespace

// Filled edges decide the direction, so a second call takes the first branch. After changing
// contours by hand, clear edges first, or the old edges overwrite the change.
void HostBody::build() {
  if (!edges.empty()) {
    // Given with edges and edge lists: the contours follow from them.
    contourVertices.clear();
    contourStart.clear();
    contourVertices.reserve(edgeListEntries.size());
    for (size_t p = 0; p < polygons.size(); ++p) {
      HostPolygon& polygon = polygons[p];
      polygon.firstContour = static_cast<Int32>(contourStart.size());
      polygon.contourCount = 1;
      contourStart.push_back(static_cast<UInt32>(contourVertices.size()));
      for (Int32 entry : edgeList(p)) {
        // A 0 starts another contour: 1, 2, 3, 0, 4, 5, 6 gives two contours, starting at corners
        // 0 and 3.
        if (entry == 0) {
          contourStart.push_back(static_cast<UInt32>(contourVertices.size()));
          ++polygon.contourCount;
          continue;
        }
        const std::pair<Int32, Int32>& edge = edges[static_cast<size_t>(std::abs(entry) - 1)];
        // Takes the vertex where the edge is entered: for edge (4, 7) a positive entry gives 3, a
        // negative one 6.
        contourVertices.push_back((entry > 0 ? edge.first : edge.second) - 1);
      }
    }
    computeNormals();
    return;
  }
  // Edges are numbered in the order first met. Each is listed under its lower
  // vertex (1-based): first[v] is the latest edge of v, below[e] the one
  // listed before edge e (0 ends the list), higher[e] its other vertex.
  Int32 top = 0;
  for (Int32 v : contourVertices) top = std::max(top, v + 1);
  const size_t corners = contourVertices.size();
  std::vector<Int32> first(static_cast<size_t>(top) + 1, 0);
  // Each corner adds at most one edge, and slot 0 stays unused because 0 means no edge.
  std::vector<Int32> below(corners + 1), higher(corners + 1);
  edges.clear();
  edges.reserve(corners);
  edgeListEntries.clear();
  edgeListStart.clear();
  // One entry per corner and a 0 before each hole.
  edgeListEntries.reserve(corners + contourStart.size());
  edgeListStart.reserve(polygons.size());
  for (const HostPolygon& polygon : polygons) {
    edgeListStart.push_back(static_cast<UInt32>(edgeListEntries.size()));
    for (Int32 k = 0; k < polygon.contourCount; ++k) {
      const IndexRun contour = contourRun(static_cast<size_t>(polygon.firstContour + k));
      if (k > 0) edgeListEntries.push_back(0);
      for (size_t i = 0; i < contour.size(); ++i) {
        Int32 a = contour[i] + 1;
        Int32 b = contour[i + 1 < contour.size() ? i + 1 : 0] + 1;
        // Ordering the ends lets both directions find the same edge.
        Int32 low = std::min(a, b), high = std::max(a, b);
        Int32 index = first[static_cast<size_t>(low)];
        while (index != 0 && higher[static_cast<size_t>(index)] != high) index = below[static_cast<size_t>(index)];
        if (index == 0) {
          // Keeps the direction first met, so a neighbour running the shared edge the other way
          // lists it as negative.
          edges.push_back({a, b});
          index = static_cast<Int32>(edges.size());
          below[static_cast<size_t>(index)] = first[static_cast<size_t>(low)];
          higher[static_cast<size_t>(index)] = high;
          first[static_cast<size_t>(low)] = index;
        }
        // Positive when the edge runs from this contour vertex to the next.
        edgeListEntries.push_back(edges[static_cast<size_t>(index - 1)].first == a ? index : -index);
      }
    }
  }
  computeNormals();
}

void HostBody::computeNormals() {
  for (HostPolygon& polygon : polygons) {
    // A normal supplied with the model is kept.
    if (polygon.normalGiven || polygon.contourCount == 0) continue;
    // Only the outer contour counts; holes do not affect the normal.
    const IndexRun outer = contourRun(static_cast<size_t>(polygon.firstContour));
    if (outer.size() >= 3) polygon.normal = contourNormal(vertices, outer);
  }
}

} // namespace HostKit
