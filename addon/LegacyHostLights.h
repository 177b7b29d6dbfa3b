// The host's lights in the legacy light record: the sun (and for 3.5 and
// 4.0 the heliodon light with the heliodon record) and the lamps, in
// centimetres and the file's axis order (host x, z, y).
#pragma once
#include "LegacyExportState.h"

namespace VEL {

void addHostSun(LegacyExportState& state);
// A failed read of a lamp raises GS::GeneralException after the 3D component
// access has been switched off again.
void addHostLamps(LegacyExportState& state);

// The sun colour (0 to 1) as 0 to 255 components, its value (brightness)
// scaled by the sun intensity: L = truncation of intensity x 1.25, at most
// 100 percent. Worked in 16-bit fixed point through hue, saturation and value.
LegacyColor scaledSunColor(const double (&color)[3], Int16 intensity);

} // namespace VEL
