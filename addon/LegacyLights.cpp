/*
 * Stores lights up to a limit and prints them as the database's lights section. add does not look
 * for duplicates, so a caller that wants none has to ask has first. writeLegacyLights prints the
 * entries in stored order, with fields that depend on the light's kind, its flags and the version
 * code.
 */
#include "LegacyLights.h"

#include <string>

namespace VEL {

bool LegacyLights::has(const LegacyVector& position, const LegacyVector& target) const {
  for (const LegacyLight& light : entries)
    if (sameVector(light.position, position) && sameVector(light.target, target)) return true;
  return false;
}

bool LegacyLights::add(const LegacyLight& light, std::size_t limit) {
  // Either bound refuses the light: with a limit of 128 and 128 entries it is counted as dropped,
  // while a call with the default limit could still store the 129th.
  if (entries.size() >= limit || entries.size() >= kCapacity) {
    ++dropped;
    return false;
  }
  entries.push_back(light);
  present = true;
  return true;
}

void writeLegacyLights(LegacyText& out, const LegacyLights& lights, Int32 versionCode) {
  out.text("####################################\n");
  out.text("###        Lights Settings       ###\n");
  out.text("####################################\n");
  out.printf("# lights number :\n%d\n", static_cast<Int32>(lights.entries.size()));
  Int32 position = 0;
  for (const LegacyLight& l : lights.entries) {
    ++position;
    std::string name = LegacyText::oneLine(l.name);
    // Unnamed lights are numbered from 1 by their place in the list, so the third becomes Light-3.
    if (name.empty()) name = "Light-" + std::to_string(position);
    out.printf("#%s\n", name.c_str());
    out.vector(l.position.x, l.position.y, l.position.z);
    out.triple(l.color.r, l.color.g, l.color.b);
    // A point light matches none of these branches and gets neither a target nor angles. In the
    // cone's place a parallel light writes 0.0 and a heliodon light -1.0.
    if (l.kind == kLegacySpot) {
      out.vector(l.target.x, l.target.y, l.target.z);
      out.real(l.cone);
      out.real(l.sharpness);
    } else if (l.kind == kLegacyParallel) {
      out.vector(l.target.x, l.target.y, l.target.z);
      out.real(0.0);
      out.real(0.0);
    } else if (l.kind == kLegacyHeliodon) {
      out.vector(l.target.x, l.target.y, l.target.z);
      out.real(-1.0);
      out.real(0.0);
    }
    if (versionCode >= 35) {
      out.text("    W ");
      out.real(l.power);
    }
    out.text("    D ");
    out.real(l.nearDistance);
    out.real(l.farDistance);
    out.text(l.shadowKind == 1 ? " R " : l.shadowKind == 2 ? " S " : " N ");
    if (l.flags & kLegacyShadowPower) {
      out.text("    P ");
      out.real(l.shadowPower);
    }
    if (versionCode == 40) out.printf(" Z %d %f ", l.zInteger, l.zReal);
    out.text((l.flags & kLegacyOn) ? "    O " : "    F ");
    if (versionCode == 40) out.printf("    G %d %f %d", l.gOn, l.gPower, l.gQuality);
    out.text("\n");
  }
  out.text("\n");
}

} // namespace VEL
