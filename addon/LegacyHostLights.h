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

} // namespace VEL
