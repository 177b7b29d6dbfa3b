// Cuts a planar polygon with holes into triangles with GLU's tessellator
// (odd winding: holes stay open, self-crossings are split where they cross).
#pragma once
#include <vector>

#include "render/CVec3.h"

namespace orvtool {

class CPolygonTessellator {
public:
  CPolygonTessellator();
  ~CPolygonTessellator();
  CPolygonTessellator(const CPolygonTessellator&) = delete;
  CPolygonTessellator& operator=(const CPolygonTessellator&) = delete;

  // `contours` hold corner numbers into `positions` (outline first, then
  // holes). Fills `triangles` with corner numbers, three a triangle; a
  // number at or past positions.size() names `added[number - size]`, a point
  // the tessellator made where edges cross. False when it fails.
  bool run(const std::vector<CVec3>& positions, const std::vector<std::vector<int>>& contours,
           const CVec3& normal, std::vector<int>& triangles, std::vector<CVec3>& added);

  // What the tessellator's callbacks fill while one polygon is cut.
  struct CState;

private:
  void* mTess;
};

} // namespace orvtool
