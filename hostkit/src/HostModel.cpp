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

Vec3 HostBody::transformed(const Vec3& v) const {
  const double (&m)[3][4] = matrix;
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]};
}

namespace {

// Newell's normal of a contour, normalised; (0, 0, 1) when degenerate.
Vec3 contourNormal(const std::vector<Vec3>& vertices, const std::vector<Int32>& contour) {
  Vec3 n;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Vec3& a = vertices[static_cast<size_t>(contour[i])];
    const Vec3& b = vertices[static_cast<size_t>(contour[(i + 1) % contour.size()])];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length < 1e-12) return {0, 0, 1};
  return {n.x / length, n.y / length, n.z / length};
}

} // namespace

void HostBody::build() {
  if (!edges.empty()) {
    // Given with edges and edge lists: the contours follow from them.
    for (HostPolygon& polygon : polygons) {
      polygon.contours.assign(1, {});
      for (Int32 entry : polygon.edgeList) {
        if (entry == 0) {
          polygon.contours.emplace_back();
          continue;
        }
        const std::pair<Int32, Int32>& edge = edges[static_cast<size_t>(std::abs(entry) - 1)];
        polygon.contours.back().push_back((entry > 0 ? edge.first : edge.second) - 1);
      }
    }
    computeNormals();
    computeFirstEdges();
    return;
  }
  // Edges are numbered in the order first met. Each is listed under its lower
  // vertex (1-based): first[v] is the latest edge of v, below[e] the one
  // listed before edge e (0 ends the list), higher[e] its other vertex.
  size_t corners = 0;
  Int32 top = 0;
  for (const HostPolygon& polygon : polygons)
    for (const std::vector<Int32>& contour : polygon.contours) {
      corners += contour.size();
      for (Int32 v : contour) top = std::max(top, v + 1);
    }
  std::vector<Int32> first(static_cast<size_t>(top) + 1, 0);
  std::vector<Int32> below(1, 0), higher(1, 0);
  below.reserve(corners + 1);
  higher.reserve(corners + 1);
  edges.reserve(corners);
  for (HostPolygon& polygon : polygons) {
    polygon.edgeList.clear();
    size_t entries = polygon.contours.empty() ? 0 : polygon.contours.size() - 1;
    for (const std::vector<Int32>& contour : polygon.contours) entries += contour.size();
    polygon.edgeList.reserve(entries);
    for (size_t c = 0; c < polygon.contours.size(); ++c) {
      const std::vector<Int32>& contour = polygon.contours[c];
      if (c > 0) polygon.edgeList.push_back(0);
      for (size_t i = 0; i < contour.size(); ++i) {
        Int32 a = contour[i] + 1;
        Int32 b = contour[i + 1 < contour.size() ? i + 1 : 0] + 1;
        Int32 low = std::min(a, b), high = std::max(a, b);
        Int32 index = first[static_cast<size_t>(low)];
        while (index != 0 && higher[static_cast<size_t>(index)] != high) index = below[static_cast<size_t>(index)];
        if (index == 0) {
          edges.push_back({a, b});
          index = static_cast<Int32>(edges.size());
          below.push_back(first[static_cast<size_t>(low)]);
          higher.push_back(high);
          first[static_cast<size_t>(low)] = index;
        }
        // Positive when the edge runs from this contour vertex to the next.
        polygon.edgeList.push_back(edges[static_cast<size_t>(index - 1)].first == a ? index : -index);
      }
    }
  }
  computeNormals();
  computeFirstEdges();
}

void HostBody::computeFirstEdges() {
  firstEdge.clear();
  firstEdge.reserve(polygons.size());
  Int32 next = 1;
  for (const HostPolygon& polygon : polygons) {
    firstEdge.push_back(next);
    next += static_cast<Int32>(polygon.edgeList.size());
  }
}

void HostBody::computeNormals() {
  for (HostPolygon& polygon : polygons) {
    if (!polygon.normalGiven && !polygon.contours.empty() && polygon.contours.front().size() >= 3)
      polygon.normal = contourNormal(vertices, polygon.contours.front());
  }
}

} // namespace HostKit
