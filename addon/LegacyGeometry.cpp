/*
 * Walks the host's 3D bodies three times: once to total points and triangles, once to write the
 * points and once to write the triangles. The totals head their sections, so count() must run
 * first and each pass must apply the same rules for skipped bodies and split polygons. Vertex,
 * edge and polygon indices restart in each body, which makes the body read last the context for
 * the reads that follow.
 */
#include "LegacyGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "Cancel.h"
#include "GSException.h"
#include "GSMemory.h"
#include "LegacyHostMaterials.h"
#include "ProcessWindow.h"

namespace VEL {
namespace {

constexpr Int32 kCancelEvery = 1000;
constexpr std::size_t kVertexStep = 2048;

Int32 bodyCount() {
  Int32 n = 0;
  if (ACAPI_3D_GetNum(API_BodyID, &n) != NoError) throw GS::GeneralException();
  return n;
}

// Reads body i; false when the index holds no body.
bool readBody(Int32 i, API_BodyType& body) {
  API_Component3D c{};
  c.header.typeID = API_BodyID;
  c.header.index = i;
  GSErrCode error = ACAPI_3D_GetComponent(&c);
  if (error == APIERR_DELETED) return false;
  if (error != NoError) throw GS::GeneralException();
  body = c.body;
  return true;
}

// Unlike readBody, this treats a deleted component as a failure, because the callers read indices
// that the current body's own counts and ranges give.
API_Component3D readComponent(API_3DTypeID type, Int32 index) {
  API_Component3D c{};
  c.header.typeID = type;
  c.header.index = index;
  if (ACAPI_3D_GetComponent(&c) != NoError) throw GS::GeneralException();
  return c;
}

// A fan from the first vertex is right only for a convex outline without holes, so these polygons
// go through convexParts.
bool decomposed(Int32 status) { return (status & (APIPgon_Concave | APIPgon_HasHoles)) != 0; }

// The convex parts of a polygon of the body read last, each as its vertex
// numbers within the body (from 0). The host's handle is checked against its
// size before it is walked and freed afterwards.
std::vector<std::vector<Int32>> convexParts(Int32 polygon) {
  Int32** handle = nullptr;
  if (ACAPI_3D_DecomposePgon(polygon, &handle) != NoError) throw GS::GeneralException();
  GSHandle block = reinterpret_cast<GSHandle>(handle);
  struct Guard {
    GSHandle& block;
    // Runs on return and when the size check throws, after the vertex numbers have been copied
    // into parts.
    ~Guard() { BMKillHandle(&block); }
  } guard{block};
  std::vector<std::vector<Int32>> parts;
  if (block == nullptr) return parts;
  const std::size_t n = static_cast<std::size_t>(BMGetHandleSize(block)) / sizeof(Int32);
  const Int32* v = *handle;
  std::size_t at = 0;
  if (n == 0) return parts;
  // Counts are stored negated: -2, -3, 0, 1, 2, -4, 0, 2, 3, 4 reads as two parts, with vertices 0
  // 1 2 and 0 2 3 4.
  const Int32 partCount = -v[at++];
  for (Int32 k = 0; k < partCount && at < n; ++k) {
    const Int32 size = -v[at++];
    if (size < 0 || static_cast<std::size_t>(size) > n - at) throw GS::GeneralException();
    parts.emplace_back(v + at, v + at + size);
    at += static_cast<std::size_t>(size);
  }
  return parts;
}

void checkCancel(Int32 bodies, void (*cancelled)(void*), void* context) {
  if (bodies % kCancelEvery == 0 && ProcessWindow::cancelled()) cancelled(context);
}

} // namespace

void LegacyGeometry::count() {
  const Int32 bodies = bodyCount();
  ProcessWindow::startPhase(mState.texts[kTextPrecalculating], bodies);
  int64_t points = 0, triangles = 0;
  for (Int32 i = 1; i <= bodies; ++i) {
    API_BodyType body{};
    if (readBody(i, body)) {
      points += body.nVert;
      for (Int32 p = 1; p <= body.nPgon; ++p) {
        const API_PgonType pgon = readComponent(API_PgonID, p).pgon;
        if (decomposed(pgon.status)) {
          // Parts of fewer than three vertices give no triangle.
          for (const std::vector<Int32>& part : convexParts(p))
            triangles += std::max<int64_t>(0, static_cast<int64_t>(part.size()) - 2);
        } else if (pgon.lpedg > pgon.fpedg) {
          // An outline of e edges gives e - 2 triangles: edges 5 to 8 are four, and 8 - 5 - 1 = 2.
          triangles += pgon.lpedg - pgon.fpedg - 1;
        }
      }
    }
    ProcessWindow::setValue(i);
    if (i % kCancelEvery == 0 && ProcessWindow::cancelled()) throw Cancel();
  }
  // Summed in 64 bits so that an overflow is caught here, before the totals are narrowed to Int32.
  if (points > 0x7FFFFFFF || triangles > 0x7FFFFFFF) throw GS::GeneralException();
  mState.pointTotal = static_cast<Int32>(points);
  mState.triangleTotal = static_cast<Int32>(triangles);
}

void LegacyGeometry::writePoints(LegacyText& out, void (*cancelled)(void*), void* context) {
  out.text("# points description :\n");
  out.printf("%10i\n", mState.pointTotal);
  const Int32 bodies = bodyCount();
  long number = 0;
  for (Int32 i = 1; i <= bodies; ++i) {
    API_BodyType body{};
    if (!readBody(i, body)) continue;
    const double (&m)[3][4] = body.tranmat;
    for (Int32 j = 1; j <= body.nVert; ++j) {
      const API_VertType v = readComponent(API_VertID, j).vert;
      double t[3];
      // The matrix takes body coordinates to model coordinates, its fourth column being the shift;
      // 100 turns metres into centimetres.
      for (int k = 0; k < 3; ++k) t[k] = (m[k][0] * v.x + m[k][1] * v.y + m[k][2] * v.z + m[k][3]) * 100.0;
      if (!(std::isfinite(t[0]) && std::isfinite(t[1]) && std::isfinite(t[2])))
        throw GS::GeneralException(("vertex " + std::to_string(j) + " of 3D body " + std::to_string(i) +
                                    " has a coordinate that is not finite")
                                       .c_str());
      // Height goes second: a model point (1, 2, 3) in metres is written 100 300 200. The trailing
      // number counts from 1, while polygons refer to points from 0.
      out.printf("%f  %f  %f  # %ld\n", t[0], t[2], t[1], ++number);
    }
    ProcessWindow::setValue(static_cast<Int32>(number));
    checkCancel(i, cancelled, context);
  }
  out.text("\n");
  out.text("# lines description :\n0\n");
  out.text("\n");
}

void LegacyGeometry::writePolygons(LegacyText& out, void (*cancelled)(void*), void* context) {
  ProcessWindow::startPhase(mState.texts[kTextSavingPolygons], mState.triangleTotal);
  out.text("# polygons description :\n");
  out.printf("%10i\n", mState.triangleTotal);
  const Int32 bodies = bodyCount();
  const Int32 limit = legacyPropertyLimit(mState.options.format);
  std::vector<long> vertices;
  vertices.reserve(kVertexStep);
  long base = 0, number = 0;
  for (Int32 i = 1; i <= bodies; ++i) {
    API_BodyType body{};
    if (!readBody(i, body)) continue;
    for (Int32 p = 1; p <= body.nPgon; ++p) {
      const API_PgonType pgon = readComponent(API_PgonID, p).pgon;
      const char kind = (pgon.status & APIPgon_Invisible) ? 'o' : 'p';
      // A material the map has no property for takes the first property.
      Int32 property = 0;
      if (pgon.iumat >= 1 && static_cast<std::size_t>(pgon.iumat) < mState.materialMap.size())
        property = mState.materialMap[static_cast<std::size_t>(pgon.iumat)];
      // From 1-based to 0-based: property 0 gives 0, and one above the limit takes the last
      // allowed, so limit 10 gives 9.
      const long index = std::max<long>(0, std::min(property, limit) - 1);
      if (decomposed(pgon.status)) {
        for (const std::vector<Int32>& part : convexParts(p)) {
          const std::size_t n = part.size();
          // Fan around part[0]: 0 1 2 3 gives 0 1 2 and 0 2 3. The n > 2 test comes first because
          // n - 2 is unsigned and would wrap.
          for (std::size_t k = 1; n > 2 && k <= n - 2; ++k) {
            out.printf("%c %ld %ld", kind, index, 3L);
            out.printf(" %ld  %ld  %ld # %ld\n", base + part[0], base + part[k], base + part[k + 1], ++number);
          }
        }
        continue;
      }
      vertices.clear();
      for (Int32 e = pgon.fpedg; e <= pgon.lpedg; ++e) {
        const Int32 signedEdge = readComponent(API_PedgID, e).pedg.pedg;
        const API_EdgeType edge = readComponent(API_EdgeID, signedEdge < 0 ? -signedEdge : signedEdge).edge;
        if (vertices.size() == vertices.capacity()) vertices.reserve(vertices.capacity() + kVertexStep);
        // A negative edge number means the edge is walked backwards, so it starts at vert2. With
        // base 8, edge -3 from vertex 1 to 4 adds 8 + 4 - 1 = 11.
        vertices.push_back(base + (signedEdge > 0 ? edge.vert1 : edge.vert2) - 1);
      }
      const std::size_t n = vertices.size();
      for (std::size_t k = 1; n > 2 && k <= n - 2; ++k) {
        out.printf("%c %ld %ld", kind, index, 3L);
        out.printf(" %ld %ld %ld # %ld\n", vertices[0], vertices[k], vertices[k + 1], ++number);
      }
    }
    // Moves past this body's points. Skipped bodies add nothing here or in writePoints, which
    // keeps the indices in step.
    base += body.nVert;
    ProcessWindow::setValue(static_cast<Int32>(number));
    checkCancel(i, cancelled, context);
  }
}

} // namespace VEL
