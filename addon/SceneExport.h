// The scene steps of the native export: background, ambient light and fog;
// view objects; the sun as a light; the heliodon; lamps; cameras. Each is
// switched by the options and the host's photorendering settings.
#pragma once
#include "OrvExportState.h"

namespace VEL {

class SceneExport {
public:
  explicit SceneExport(OrvExportState& state) : mState(state) {}

  // Background, ambient light and fog from the host unless the options take
  // them from the template, with the model's bounds computed in between. Only
  // the bounds are part of this build: the document keeps the library's
  // background, ambient light and atmosphere.
  void exportEnvironment();
  // Not part of this build: the document gets no view objects.
  void exportViewObjects();
  // Not part of this build: the document gets no sun light.
  void exportSun();
  // Not part of this build: the document gets no heliodon.
  void exportHeliodon();
  // Not part of this build: the document gets no lamps.
  void exportLamps();
  // Not part of this build: the document gets no cameras.
  void exportCameras();

private:
  void exportBackgroundAndAmbient();
  void exportFog();

  OrvExportState& mState;
};

} // namespace VEL
