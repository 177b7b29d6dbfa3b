// The light record of the legacy database: lights from a template and from
// the host (the sun, the heliodon light and the lamps), written as the
// database's lights section.
#pragma once
#include <vector>

#include "LegacyScene.h"
#include "LegacyText.h"

namespace VEL {

enum LegacyLightKind : UInt8 { kLegacyParallel = 0, kLegacyPoint = 1, kLegacySpot = 2, kLegacyHeliodon = 3 };

// Light flags: a shadow power is written; "O" (on) rather than "F".
enum LegacyLightFlag : UInt8 { kLegacyShadowPower = 2, kLegacyOn = 8 };

struct LegacyLight {
  LegacyVector position, target;
  double cone = 0;  // degrees
  double cosCone = 0, sharpness = 0, shadowPower = 0;
  double nearDistance = 0, farDistance = 0;
  double h1 = 0, h2 = 0;  // read from templates, never written
  double power = 0;
  Int32 zInteger = 0;
  double zReal = 0;
  UInt8 gOn = 0;
  double gPower = 0;
  Int32 gQuality = 0;
  char name[24] = {};
  UInt8 spare = 0;
  UInt8 flags = 0;
  UInt8 kind = kLegacyPoint;
  LegacyColor color;
  Int32 shadowKind = 0;  // 1 "R", 2 "S", other "N"
};

struct LegacyLights {
  static constexpr std::size_t kCapacity = 129;
  // The host adds lights only while fewer than this are recorded.
  static constexpr std::size_t kHostLimit = 128;

  bool present = false;
  std::vector<LegacyLight> entries;
  std::size_t dropped = 0;

  // A light with the same position and target (each within 0.001) is recorded.
  bool has(const LegacyVector& position, const LegacyVector& target) const;
  // Stores light while fewer than limit are recorded; false (and counted) otherwise.
  bool add(const LegacyLight& light, std::size_t limit = kCapacity);
};

// versionCode: 30, 35 or 40.
void writeLegacyLights(LegacyText& out, const LegacyLights& lights, Int32 versionCode);

} // namespace VEL
