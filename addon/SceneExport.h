// The scene steps of the native export: background, ambient light and fog;
// view objects from the VR object camera sets; the sun as a light; the
// heliodon with place and time; one light per lamp; cameras. Each is
// switched by the options and the host's photorendering settings. Host
// lengths in metres become centimetres.
#pragma once
#include "OrvExportState.h"

namespace VEL {

class SceneExport {
public:
  explicit SceneExport(OrvExportState& state) : mState(state) {}

  // Background, ambient light and fog from the host unless the options take
  // them from the template (fog only when the photorendering settings have
  // it on), with the model's bounds computed in between.
  void exportEnvironment();
  // The VR object camera sets of the floor plan as view objects, one per
  // place; only for the 3D window's view and when the options take them from the host.
  void exportViewObjects();
  // One parallel light "Sun" looking at the model's centre from twice its
  // extent, when the options and the photorendering settings have the sun on.
  void exportSun();
  // The heliodon "ArchiCAD Heliodon" with the host's place, date and time,
  // under the same condition as the sun.
  void exportHeliodon();
  // One light "Light <i>" per lamp when the options and the photorendering
  // settings have the lamps on.
  void exportLamps();
  // The 3D window's view as the camera "ACCamera", or the cameras of the
  // floor plan's camera sets, when the options take cameras from the host.
  void exportCameras();

private:
  void exportBackgroundAndAmbient();
  void exportFog();
  void exportCurrentView();
  void exportFloorPlanCameras();
  bool sunWanted() const;

  OrvExportState& mState;
};

} // namespace VEL
