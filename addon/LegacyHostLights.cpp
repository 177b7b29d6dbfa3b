#include "LegacyHostLights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "GSException.h"
#include "LegacyHostScene.h"

namespace VEL {
namespace {

constexpr double kPi = 3.14159265358979323846;

LegacyVector filePoint(double x, double y, double z) { return {x * 100.0, z * 100.0, y * 100.0}; }

double lightPower(const LegacyExportState& state) { return state.options.format == kFormat40 ? 40.0 : 0.9; }

class ComponentAccess {
public:
  ComponentAccess() {
    Int32 on = 1;
    if (ACAPI_Environment(APIEnv_3DAccessID, &on) != NoError) throw GS::GeneralException();
  }
  ~ComponentAccess() {
    Int32 off = 0;
    ACAPI_Environment(APIEnv_3DAccessID, &off);
  }
  ComponentAccess(const ComponentAccess&) = delete;
  ComponentAccess& operator=(const ComponentAccess&) = delete;
};

} // namespace

LegacyColor scaledSunColor(const double (&color)[3], Int16 intensity) {
  Int32 rgb[3];
  for (int i = 0; i < 3; ++i) rgb[i] = std::max(0, std::min(255, static_cast<Int32>(color[i] * 255.0)));
  Int32 level = std::min<Int32>(100, static_cast<Int32>(intensity * 1.25));
  level = std::max<Int32>(0, level);
  // To hue, saturation and value.
  const Int32 maximum = std::max(rgb[0], std::max(rgb[1], rgb[2]));
  const Int32 minimum = std::min(rgb[0], std::min(rgb[1], rgb[2]));
  const Int32 value = maximum;
  const Int32 saturation = value > 0 ? static_cast<Int32>(static_cast<int64_t>(value - minimum) * 65535 / value) : 0;
  Int32 hue = 0;
  const Int32 delta = maximum - minimum;
  if (delta > 0) {
    if (maximum == rgb[0]) hue = (rgb[1] - rgb[2]) * 10922 / delta;
    else if (maximum == rgb[1]) hue = 2 * 10922 + (rgb[2] - rgb[0]) * 10922 / delta;
    else hue = 4 * 10922 + (rgb[0] - rgb[1]) * 10922 / delta;
    if (hue < 0) hue += 6 * 10922;
  }
  // The value scaled, then back to red, green and blue.
  const int64_t v = static_cast<int64_t>(value) * level / 100;
  const Int32 sector = std::min<Int32>(5, hue / 10922);
  const int64_t fraction = static_cast<int64_t>(hue - sector * 10922) * 65536 / 10922;
  const int64_t p = (v * (65536 - saturation)) >> 16;
  const int64_t q = (v * (65536 - ((saturation * fraction) >> 16))) >> 16;
  const int64_t t = (v * (65536 - ((saturation * (65536 - fraction)) >> 16))) >> 16;
  int64_t r = v, g = v, b = v;
  if (saturation > 0) {
    switch (sector) {
      case 0: r = v, g = t, b = p; break;
      case 1: r = q, g = v, b = p; break;
      case 2: r = p, g = v, b = t; break;
      case 3: r = p, g = q, b = v; break;
      case 4: r = t, g = p, b = v; break;
      default: r = v, g = p, b = q; break;
    }
  }
  return {static_cast<Int32>(r), static_cast<Int32>(g), static_cast<Int32>(b)};
}

void addHostSun(LegacyExportState& state) {
  if (!(state.options.sun & kFromHost) || state.renderEffects.sunOn == 0) return;
  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  const ModelBounds& b = state.bounds;
  const LegacyVector center{(b.minX + b.maxX) * 50.0, (b.minZ + b.maxZ) * 50.0, (b.minY + b.maxY) * 50.0};
  const double extent = std::max(b.maxX - b.minX, std::max(b.maxY - b.minY, b.maxZ - b.minZ));
  const double a = sun.altitude * kPi / 180.0, az = sun.azimuth * kPi / 180.0;
  const LegacyVector position{center.x + 200.0 * extent * std::cos(a) * std::cos(az),
                              center.y + 200.0 * extent * std::sin(a),
                              center.z + 200.0 * extent * std::cos(a) * std::sin(az)};
  if (state.lights.has(position, center)) return;
  LegacyLight light;
  setField(light.name, state.texts[kTextSun].ToCStr());
  light.kind = kLegacyParallel;
  light.flags = kLegacyShadowPower | kLegacyOn;
  light.position = position;
  light.target = center;
  light.shadowPower = 0.7;
  light.farDistance = 1.5e13;
  light.power = lightPower(state);
  light.shadowKind = state.renderEffects.sunShadows != 0 ? 1 : 0;
  light.color = scaledSunColor(sun.sunColor, sun.sunIntensity);
  if (!state.lights.add(light, LegacyLights::kHostLimit)) return;
  if (state.options.format == kFormat30) return;
  setField(light.name, state.labels[2].ToCStr());
  light.kind = kLegacyHeliodon;
  light.flags = kLegacyShadowPower;
  state.lights.add(light, LegacyLights::kHostLimit);
  LegacyHostScene(state).fillHeliodon();
}

void addHostLamps(LegacyExportState& state) {
  if (!(state.options.lights & kFromHost) || state.renderEffects.lampsOn == 0) return;
  Int32 lamps = 0;
  if (ACAPI_3D_GetNum(API_LightID, &lamps) != NoError) throw GS::GeneralException();
  ComponentAccess access;
  for (Int32 i = 1; i <= lamps; ++i) {
    API_Component3D component{};
    component.header.typeID = API_LightID;
    component.header.index = i;
    if (ACAPI_3D_GetComponent(&component) != NoError) throw GS::GeneralException();
    const API_LightType& lamp = component.light;
    const LegacyVector position = filePoint(lamp.posX, lamp.posY, lamp.posZ);
    const double reach = lamp.falloff * 1.2;
    const LegacyVector target =
        filePoint(lamp.posX + lamp.dirX * reach, lamp.posY + lamp.dirY * reach, lamp.posZ + lamp.dirZ * reach);
    if (state.lights.has(position, target)) continue;
    LegacyLight light;
    char name[64];
    std::snprintf(name, sizeof name, state.texts[kTextLight].ToCStr(), static_cast<int>(i));
    setField(light.name, name);
    light.kind = lamp.type == APILight_Parallel ? kLegacyParallel
                 : lamp.type == APILight_Spot   ? kLegacySpot
                                                : kLegacyPoint;
    light.flags = kLegacyShadowPower | kLegacyOn;
    light.position = position;
    light.target = target;
    light.cosCone = lamp.cosCone;
    light.cone = std::acos(std::max(-1.0, std::min(1.0, lamp.cosCone))) * 180.0 / kPi;
    light.sharpness = 0.5;
    light.shadowPower = 0.7;
    light.nearDistance = lamp.radius * 100.0;
    light.farDistance = lamp.falloff * 100.0;
    light.power = lightPower(state);
    light.shadowKind = state.renderEffects.lampShadows != 0 ? 1 : 0;
    light.color = {static_cast<Int32>(lamp.colorR * 255.0), static_cast<Int32>(lamp.colorG * 255.0),
                   static_cast<Int32>(lamp.colorB * 255.0)};
    state.lights.add(light, LegacyLights::kHostLimit);
  }
}

} // namespace VEL
