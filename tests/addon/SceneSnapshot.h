// What a document holds besides geometry, copied into plain values so that it
// can be compared after the document is gone: materials, lights, cameras,
// view objects, heliodons, background, ambient light and atmosphere.
#pragma once
#include <string>
#include <vector>

#include "COrvR.h"

namespace AddonTest {

struct MaterialSnapshot {
  std::string name, url;
  int diffuse[3] = {}, specular[3] = {};
  double glossy = 0, smooth = 0, angle = 0, mapHeight = 0, mapWidth = 0;
  int mapping = 0;
  bool repeatX = false, repeatY = false, invertX = false, invertY = false;
};

// Both types start at -1 because 0 is a real value for each: type 0 is expected for some lamps,
// and shadow type 0 for a sun without shadows.
struct LightSnapshot {
  std::string name;
  int type = -1;
  bool active = false;
  int color[3] = {};
  double power = 0, distanceNear = 0, distanceFar = 0, cone = 0, sharpness = 0, shadowPower = 0;
  TdOrv::COrvVector position{}, target{};
  int shadowType = -1;
};

// In the exported cameras the roll is in radians but the focal value is an angle in degrees.
struct CameraSnapshot {
  std::string name, heliodonName;
  TdOrv::COrvVector position{}, target{};
  bool current = false, flag2 = false;
  double roll = 0, focal = 0;
};

// Centre and radius are in centimetres. The angles and steps are whole degrees, so a step such as
// 180 / 7 is held as 25.
struct ViewObjectSnapshot {
  std::string name;
  TdOrv::COrvVector center{};
  double radius = 0, focal = 0;
  int horizontalAngle = 0, verticalAngle = 0, horizontalStep = 0, verticalStep = 0;
  int horizontalShift = 0, verticalShift = 0, originAngle = 0;
};

// Month and day count from 1, so the host's day 0 appears here as month 1, day 1.
struct HeliodonSnapshot {
  std::string name;
  bool active = false, shadow = false, radiosity = false, daylight = false;
  double north = 0;
  int longitude = 0, latitude = 0, timeZone = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// A default scene has empty lists and zero values, which is also what a save leaves when the hook
// does not run.
struct SceneSnapshot {
  std::vector<MaterialSnapshot> materials;
  std::vector<LightSnapshot> lights;
  std::vector<CameraSnapshot> cameras;
  std::vector<ViewObjectSnapshot> viewObjects;
  std::vector<HeliodonSnapshot> heliodons;
  std::string backgroundUrl;
  int backgroundColor[3] = {}, backgroundSecondColor[3] = {};
  TdOrv::COrvVector backgroundUp{};
  int ambient[3] = {};
  bool fogUsed = false;
  int fogColor[3] = {};
  double fogScale = 0, fogLow = 0, fogMedium = 0, fogHigh = 0;
};

// Does not release the document; that stays with the caller.
SceneSnapshot snapshot(TdOrv::COrvMgr& document);

} // namespace AddonTest
