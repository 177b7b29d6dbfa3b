// The geometry of the legacy database, streamed from the host's 3D
// components one body, polygon and edge at a time: the point and triangle
// totals counted first, then the points (centimetres, axes x, z, y) and the
// polygons as triangles of point indices counted from 0 over all bodies.
#pragma once
#include "LegacyExportState.h"
#include "LegacyText.h"

namespace VEL {

class LegacyGeometry {
public:
  explicit LegacyGeometry(LegacyExportState& state) : mState(state) {}

  // Counts pointTotal and triangleTotal in the phase "Precalculating"; a
  // cancel raises VEL::Cancel, a failed read GS::GeneralException.
  void count();
  // The points and lines sections. cancelled is called when the user
  // cancels; it raises.
  void writePoints(LegacyText& out, void (*cancelled)(void*), void* context);
  void writePolygons(LegacyText& out, void (*cancelled)(void*), void* context);

private:
  LegacyExportState& mState;
};

} // namespace VEL
