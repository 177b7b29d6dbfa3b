/*
 * Adds the host's sun and lamps to the light record, each when the options ask for host lights and
 * the host's render settings have them on. Positions change from metres to centimetres with height
 * second. The model bounds must be computed before addHostSun, which places the sun relative to
 * them. A light whose position and target the record already holds is skipped.
 */
#include "LegacyHostLights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "GSException.h"
#include "SaturatedInt.h"
#include "ComponentAccess.h"
#include "LegacyHostScene.h"
#include "SunColor.h"

namespace VEL {
namespace {

constexpr double kPi = 3.14159265358979323846;

LegacyVector filePoint(double x, double y, double z) { return {x * 100.0, z * 100.0, y * 100.0}; }

double lightPower(const LegacyExportState& state) { return state.options.format == kFormat40 ? 40.0 : 0.9; }

} // namespace

void addHostSun(LegacyExportState& state) {
  if (!(state.options.sun & kFromHost) || state.renderEffects.sunOn == 0) return;
  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  const ModelBounds& b = state.bounds;
  // Half the sum times 100 is the factor 50: x from 2 to 6 metres gives 400 centimetres.
  const LegacyVector center{(b.minX + b.maxX) * 50.0, (b.minZ + b.maxZ) * 50.0, (b.minY + b.maxY) * 50.0};
  const double extent = std::max(b.maxX - b.minX, std::max(b.maxY - b.minY, b.maxZ - b.minZ));
  const double a = sun.altitude * kPi / 180.0, az = sun.azimuth * kPi / 180.0;
  // The extent is in metres, so the factor 200 puts the sun at twice the largest dimension from
  // the centre, in centimetres: 10 metres gives 2000.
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
  const TdOrv::COrvColor color = sunColor(sun.sunColor, sun.sunIntensity);
  light.color = {color.red, color.green, color.blue};
  // The heliodon is added only after the sun has been.
  if (!state.lights.add(light, LegacyLights::kHostLimit)) return;
  if (state.options.format == kFormat30) return;
  // The same record is reused, so the heliodon keeps the sun's position, target, colour and power;
  // only name, kind and flags change, and kLegacyOn is left out.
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
  ComponentAccess access(true);
  for (Int32 i = 1; i <= lamps; ++i) {
    API_Component3D component{};
    component.header.typeID = API_LightID;
    component.header.index = i;
    if (ACAPI_3D_GetComponent(&component) != NoError) throw GS::GeneralException();
    const API_LightType& lamp = component.light;
    const LegacyVector position = filePoint(lamp.posX, lamp.posY, lamp.posZ);
    // A lamp 3 metres up, aimed straight down with falloff 5, reaches 6 metres, so its target
    // height is -300 centimetres.
    const double reach = lamp.falloff * 1.2;
    const LegacyVector target =
        filePoint(lamp.posX + lamp.dirX * reach, lamp.posY + lamp.dirY * reach, lamp.posZ + lamp.dirZ * reach);
    if (state.lights.has(position, target)) continue;
    LegacyLight light;
    char name[64];
    // The text is the format string and must take one int. The number is the host index, so
    // skipped lamps leave gaps.
    std::snprintf(name, sizeof name, state.texts[kTextLight].ToCStr(), static_cast<int>(i));
    setField(light.name, name);
    light.kind = lamp.type == APILight_Parallel ? kLegacyParallel
                 : lamp.type == APILight_Spot   ? kLegacySpot
                                                : kLegacyPoint;
    light.flags = kLegacyShadowPower | kLegacyOn;
    light.position = position;
    light.target = target;
    light.cosCone = lamp.cosCone;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp; 0.5 gives
    // 60 degrees.
    light.cone = std::acos(std::max(-1.0, std::min(1.0, lamp.cosCone))) * 180.0 / kPi;
    light.sharpness = 0.5;
    light.shadowPower = 0.7;
    light.nearDistance = lamp.radius * 100.0;
    light.farDistance = lamp.falloff * 100.0;
    light.power = lightPower(state);
    light.shadowKind = state.renderEffects.lampShadows != 0 ? 1 : 0;
    light.color = {saturatedInt(lamp.colorR * 255.0), saturatedInt(lamp.colorG * 255.0),
                   saturatedInt(lamp.colorB * 255.0)};
    state.lights.add(light, LegacyLights::kHostLimit);
  }
}

} // namespace VEL
