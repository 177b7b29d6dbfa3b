// The host's materials in the legacy property table: identical materials
// share one property, each new one is placed at its property's position
// (taking over a template property of the same name), and a host texture
// becomes a texture map at the head of the property's node chain. Too many
// properties for the format are cut after alert 134 (3.0) or 136.
#pragma once
#include "LegacyExportState.h"

namespace VEL {

// The most properties a format holds: 254 for 3.0, 65534 for 3.5 and 4.0.
Int32 legacyPropertyLimit(Int32 format);

// A failed read raises GS::GeneralException after the 3D component access
// has been switched off again.
void addHostMaterials(LegacyExportState& state);

} // namespace VEL
