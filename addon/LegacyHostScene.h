// The scene records of the legacy export filled from the host: background,
// render options, ambient light and fog from the rendering and sun settings;
// cameras, view objects and panoramas with their links from the 3D view and
// the floor plan's camera sets; the heliodon from the place settings.
// Coordinates become centimetres in the file's axis order (host x, z, y).
#pragma once
#include "LegacyExportState.h"

namespace VEL {

class LegacyHostScene {
public:
  explicit LegacyHostScene(LegacyExportState& state) : mState(state) {}

  // Background, render options and ambient light, unless additional
  // information comes from the template; fog only with the fog on.
  void fill();
  // The bounds of all vertices (metres, host axes); -1 everywhere without any.
  void computeBounds();
  // Fog, only with the fog on in the rendering settings; a fog level other
  // than 1, 2 and 3 leaves the record not present.
  void fillFog();
  // The camera of the 3D view, or the floor plan's cameras; then the view
  // objects and panoramas. A failed switch of the database or a failed read
  // of the view object or panorama sets raises GS::GeneralException.
  void gatherCameras();
  void gatherViewObjectsAndPanoramas();
  // The heliodon record from the place settings (formats 3.5 and 4.0).
  void fillHeliodon();

private:
  void floorPlanCameras();
  void viewObjects();
  void panoramas();
  void panoramaLinks();

  LegacyExportState& mState;
};

} // namespace VEL
