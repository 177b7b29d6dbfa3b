/*
 * Splits a polygon of a body into convex parts and reports whether it is concave or has holes.
 * Both jobs project the contours to a plane in which the outer one runs counter-clockwise, so the
 * sign of a corner's cross product tells convex from reflex. A convex polygon without holes comes
 * back whole; otherwise the holes are joined to the outer ring and the result is cut into
 * triangles. Parts are lists of the body's own vertex indices.
 */
#include "ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace HostKit {
namespace {

// Carries the body's vertex index along, so triangles can be named by index after rings are
// reversed, merged and cut.
struct P2 {
  double u, v;
  Int32 vertex;
};

constexpr double kEps = 1e-12;

// Twice the signed area of triangle abc, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
double cross(const P2& a, const P2& b, const P2& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// Sums over the edges, the last corner joining the first; positive when the ring runs
// counter-clockwise, 0 when it is empty.
double signedArea(const std::vector<P2>& ring) {
  double area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const P2& a = ring[i];
    const P2& b = ring[(i + 1) % ring.size()];
    area += a.u * b.v - b.u * a.v;
  }
  return area / 2;
}

bool samePlace(const P2& a, const P2& b) { return std::fabs(a.u - b.u) < 1e-9 && std::fabs(a.v - b.v) < 1e-9; }

// The plane of a polygon's dominant normal axis, flipped so that the outer
// contour runs counter-clockwise.
struct Projection {
  int axis = 2;  // the dropped one
  bool flip = false;

  P2 operator()(const Vec3& p, Int32 vertex) const {
    P2 q = axis == 2 ? P2{p.x, p.y, vertex} : axis == 0 ? P2{p.y, p.z, vertex} : P2{p.x, p.z, vertex};
    // Mirroring u negates every signed area, which turns a clockwise outer contour
    // counter-clockwise without reordering its vertices.
    if (flip) q.u = -q.u;
    return q;
  }
};

Projection projectionOf(const HostBody& body, size_t polygon) {
  const Vec3& n = body.polygons[polygon].normal;
  double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  Projection projection;
  // Dropping the largest normal component keeps the projection from collapsing to a line. Ties
  // prefer z, then x: (1,1,0) drops x.
  projection.axis = az >= ax && az >= ay ? 2 : ax >= ay ? 0 : 1;
  if (body.polygons[polygon].contourCount > 0) {
    const IndexRun outer = body.contour(polygon, 0);
    double area = 0;
    for (size_t i = 0; i < outer.size(); ++i) {
      P2 a = projection(body.vertices[static_cast<size_t>(outer[i])], 0);
      P2 b = projection(body.vertices[static_cast<size_t>(outer[(i + 1) % outer.size()])], 0);
      area += a.u * b.v - b.u * a.v;
    }
    // Measured while flip is still false. The contour's own order decides, not the sign of the
    // normal.
    projection.flip = area / 2 < 0;
  }
  return projection;
}

std::vector<std::vector<P2>> project(const HostBody& body, size_t polygon) {
  const Projection projection = projectionOf(body, polygon);
  std::vector<std::vector<P2>> rings;
  for (Int32 k = 0; k < body.polygons[polygon].contourCount; ++k) {
    std::vector<P2> ring;
    for (Int32 vertex : body.contour(polygon, static_cast<size_t>(k)))
      ring.push_back(projection(body.vertices[static_cast<size_t>(vertex)], vertex));
    rings.push_back(ring);
  }
  return rings;
}

// Expects a counter-clockwise ring; straight corners pass, since only a clear right turn fails.
bool isConvex(const std::vector<P2>& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const P2& a = ring[(i + ring.size() - 1) % ring.size()];
    if (cross(a, ring[i], ring[(i + 1) % ring.size()]) < -kEps) return false;
  }
  return true;
}

// Whether segments ab and cd cross at a point inside both (touching ends do not count).
bool properlyCross(const P2& a, const P2& b, const P2& c, const P2& d) {
  // A bridge ends on corners of the rings it is tested against, so edges sharing such an end must
  // not block it.
  if (samePlace(a, c) || samePlace(a, d) || samePlace(b, c) || samePlace(b, d)) return false;
  double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  // Each segment's ends must lie on opposite sides of the other. For (0,0)-(2,2) against
  // (0,2)-(2,0) the values are 4, -4, -4, 4, so they cross.
  return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
         ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

bool crossesAny(const P2& a, const P2& b, const std::vector<std::vector<P2>>& rings) {
  for (const std::vector<P2>& ring : rings)
    for (size_t i = 0; i < ring.size(); ++i)
      if (properlyCross(a, b, ring[i], ring[(i + 1) % ring.size()])) return true;
  return false;
}

// Joins each hole to the outer ring through a bridge that crosses no edge.
std::vector<P2> bridgeHoles(std::vector<P2> outer, std::vector<std::vector<P2>> holes) {
  // Holes must run clockwise, against the outer ring, so that the merged ring keeps the material
  // on its left throughout.
  for (std::vector<P2>& hole : holes)
    if (signedArea(hole) > 0) std::reverse(hole.begin(), hole.end());
  // Takes the hole reaching furthest in u first; once merged, its corners can serve as bridge ends
  // for the next.
  std::sort(holes.begin(), holes.end(), [](const std::vector<P2>& a, const std::vector<P2>& b) {
    auto maxU = [](const std::vector<P2>& r) {
      double m = -1e300;
      for (const P2& q : r) m = std::max(m, q.u);
      return m;
    };
    return maxU(a) > maxU(b);
  });
  for (size_t h = 0; h < holes.size(); ++h) {
    const std::vector<P2>& hole = holes[h];
    if (hole.empty()) continue;
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
      if (hole[i].u > hole[m].u) m = i;
    std::vector<size_t> order(outer.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto distance = [&](size_t i) {
      double du = outer[i].u - hole[m].u, dv = outer[i].v - hole[m].v;
      return du * du + dv * dv;
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance(a) < distance(b); });
    // Holes merged earlier are already part of outer, so only this hole and those still to come
    // are added.
    std::vector<std::vector<P2>> obstacles(holes.begin() + static_cast<long>(h), holes.end());
    obstacles.push_back(outer);
    // If every candidate is blocked, the nearest corner is used. The outer ring has corners here
    // because convexParts returns early below three.
    size_t bridge = order.empty() ? 0 : order.front();
    for (size_t candidate : order) {
      if (!crossesAny(hole[m], outer[candidate], obstacles)) {
        bridge = candidate;
        break;
      }
    }
    // Goes along outer to the bridge, round the hole from m back to m, then returns to the bridge
    // corner. Both bridge ends thus appear twice: a square with a square hole gives 4 + 4 + 2 = 10
    // corners.
    std::vector<P2> merged(outer.begin(), outer.begin() + static_cast<long>(bridge) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(m + k) % hole.size()]);
    merged.push_back(outer[bridge]);
    merged.insert(merged.end(), outer.begin() + static_cast<long>(bridge) + 1, outer.end());
    outer = merged;
  }
  return outer;
}

bool strictlyInside(const P2& p, const P2& a, const P2& b, const P2& c) {
  // Bridging repeats corners, and a copy lying on a triangle's own corner must not stop it from
  // being cut.
  if (samePlace(p, a) || samePlace(p, b) || samePlace(p, c)) return false;
  return cross(a, b, p) > kEps && cross(b, c, p) > kEps && cross(c, a, p) > kEps;
}

// Every pass removes one vertex, so the loop ends, and n corners give at most n - 2 triangles: 10
// give up to 8.
std::vector<std::vector<Int32>> clipEars(std::vector<P2> ring) {
  std::vector<std::vector<Int32>> triangles;
  while (ring.size() > 3) {
    size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const P2& a = ring[(i + n - 1) % n];
      const P2& b = ring[i];
      const P2& c = ring[(i + 1) % n];
      double turn = cross(a, b, c);
      if (std::fabs(turn) <= kEps) {  // no area: drop the vertex
        ring.erase(ring.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
      // A reflex corner cannot be an ear.
      if (turn < 0) continue;
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k)
        if (k != i && k != (i + n - 1) % n && k != (i + 1) % n && strictlyInside(ring[k], a, b, c)) empty = false;
      if (!empty) continue;
      // Stored before the erase, because a, b and c refer into ring.
      triangles.push_back({a.vertex, b.vertex, c.vertex});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) {  // self-touching input: cut the first corner anyway
      triangles.push_back({ring[n - 1].vertex, ring[0].vertex, ring[1].vertex});
      ring.erase(ring.begin());
    }
  }
  if (ring.size() == 3 && std::fabs(cross(ring[0], ring[1], ring[2])) > kEps)
    triangles.push_back({ring[0].vertex, ring[1].vertex, ring[2].vertex});
  return triangles;
}

} // namespace

// The flags are independent: a concave outline with a hole gets both. Only the outer contour is
// tested for concavity.
Int32 polygonStatus(const HostBody& body, size_t polygon) {
  Int32 status = 0;
  const Int32 contours = body.polygons[polygon].contourCount;
  if (contours > 1) status |= APIPgon_HasHoles;
  if (contours > 0) {
    // The outer contour, projected corner by corner.
    const Projection projection = projectionOf(body, polygon);
    const IndexRun outer = body.contour(polygon, 0);
    const size_t n = outer.size();
    auto at = [&](size_t i) { return projection(body.vertices[static_cast<size_t>(outer[i])], outer[i]); };
    for (size_t i = 0; i < n; ++i)
      if (cross(at((i + n - 1) % n), at(i), at((i + 1) % n)) < -kEps) {
        status |= APIPgon_Concave;
        break;
      }
  }
  return status;
}

// Returns nothing for a missing or degenerate outer contour. An L-shape of six corners yields up
// to four triangles.
std::vector<std::vector<Int32>> convexParts(const HostBody& body, size_t polygon) {
  std::vector<std::vector<P2>> rings = project(body, polygon);
  if (rings.empty() || rings.front().size() < 3) return {};
  if (rings.size() == 1 && isConvex(rings.front())) return {body.contour(polygon, 0).toVector()};
  std::vector<std::vector<P2>> holes(rings.begin() + 1, rings.end());
  return clipEars(bridgeHoles(rings.front(), holes));
}

} // namespace HostKit
