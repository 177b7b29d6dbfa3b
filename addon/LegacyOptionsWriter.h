// The text of the legacy options file: the header naming the database, then
// the sections of the scene records that are present, in the file's order
// (background, ambient light, fog, render options, cameras, view objects,
// panoramas and links, animations, and for 3.5 and 4.0 the heliodon).
#pragma once
#include "LegacyScene.h"
#include "LegacyText.h"

namespace VEL {

// format: 1 for 3.0, 2 for 3.5, 3 for 4.0.
void writeLegacyOptions(LegacyText& out, const LegacyScene& scene, Int32 format, const char* databaseName);

} // namespace VEL
