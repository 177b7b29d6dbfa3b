/*
 * Feeds a polygon's contours to a GLU tessellator and collects the triangles it sends back through
 * callbacks. One tessellator is set up at construction and reused by each run(), while the results
 * of a run pass through a CState on run()'s stack. Corners travel as pointers to their numbers, so
 * GLU hands back indices rather than coordinates, and points made at crossings get numbers after
 * the given ones.
 */
#include "CPolygonTessellator.h"

#include <GL/glu.h>

#include <deque>

namespace orvtool {

struct CPolygonTessellator::CState {
  const std::vector<CVec3>* positions = nullptr;
  std::vector<int>* triangles = nullptr;
  std::vector<CVec3>* added = nullptr;
  // Stable storage for the numbers GLU hands back as vertex data.
  std::deque<int> numbers;
  bool failed = false;
};

namespace {

#ifndef CALLBACK
#define CALLBACK
#endif


void CALLBACK onVertex(void* data, void* state) {
  auto* s = static_cast<CPolygonTessellator::CState*>(state);
  s->triangles->push_back(*static_cast<int*>(data));
}

void CALLBACK onEdgeFlag(GLboolean, void*) {}  // asks GLU for plain triangles

// The new point is numbered as if `added` followed `positions`: with 4 positions the first one
// gets 4 + 1 - 1 = 4. GLU passes the returned pointer to onVertex later, so it must stay valid.
void CALLBACK onCombine(GLdouble coords[3], void* [4], GLfloat [4], void** out, void* state) {
  auto* s = static_cast<CPolygonTessellator::CState*>(state);
  s->added->push_back(CVec3(coords[0], coords[1], coords[2]));
  s->numbers.push_back(static_cast<int>(s->positions->size() + s->added->size() - 1));
  *out = &s->numbers.back();
}

void CALLBACK onError(GLenum, void* state) { static_cast<CPolygonTessellator::CState*>(state)->failed = true; }

} // namespace

CPolygonTessellator::CPolygonTessellator() : mTess(gluNewTess()) {
  GLUtesselator* tess = static_cast<GLUtesselator*>(mTess);
  if (!tess) return;
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(CALLBACK*)()>(onVertex));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void(CALLBACK*)()>(onEdgeFlag));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(CALLBACK*)()>(onCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<void(CALLBACK*)()>(onError));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
}

CPolygonTessellator::~CPolygonTessellator() {
  if (mTess) gluDeleteTess(static_cast<GLUtesselator*>(mTess));
}

bool CPolygonTessellator::run(const std::vector<CVec3>& positions, const std::vector<std::vector<int>>& contours,
                              const CVec3& normal, std::vector<int>& triangles, std::vector<CVec3>& added) {
  GLUtesselator* tess = static_cast<GLUtesselator*>(mTess);
  if (!tess) return false;
  CState state;
  state.positions = &positions;
  state.triangles = &triangles;
  state.added = &added;
  triangles.clear();
  added.clear();
  // GLU keeps pointers to the coordinates until the polygon ends.
  std::vector<GLdouble> coordinates;
  std::size_t total = 0;
  for (const std::vector<int>& contour : contours) total += contour.size();
  // Room for every corner up front keeps push_back from reallocating, which would leave GLU with
  // dangling coordinate pointers.
  coordinates.reserve(total * 3);
  gluTessNormal(tess, normal.x, normal.y, normal.z);
  // The callbacks fire before gluTessEndPolygon returns, so a local state outlives their use of
  // it.
  gluTessBeginPolygon(tess, &state);
  for (const std::vector<int>& contour : contours) {
    if (contour.size() < 3) continue;
    gluTessBeginContour(tess);
    for (int corner : contour) {
      const CVec3& p = positions[static_cast<std::size_t>(corner)];
      state.numbers.push_back(corner);
      coordinates.push_back(p.x);
      coordinates.push_back(p.y);
      coordinates.push_back(p.z);
      gluTessVertex(tess, &coordinates[coordinates.size() - 3], &state.numbers.back());
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  // Plain triangles arrive as three vertices each, so a remainder means an incomplete result.
  if (triangles.size() % 3 != 0) state.failed = true;
  return !state.failed;
}

} // namespace orvtool
