// The template step of the legacy export: a template's options file and
// database (the template path with its extension replaced by ".OPT" and
// ".DB") fill the scene records, the property table and the light record
// before the host's content, as far as the options' rows take them; and
// later the texture files of the template's maps are copied into the
// export's texture folder.
#pragma once
#include "LegacyExportState.h"

namespace VEL {

// Nothing happens unless useTemplate is set. A file that cannot be opened
// leaves its records as they were.
void readLegacyTemplate(LegacyExportState& state);

// Whether the template's properties hold a map whose file is to be copied.
bool legacyTemplateHasMaps(const LegacyExportState& state);

// For each template property whose chain starts with a map: copies the map's
// file into textureFolder and points the map at the copy; a map whose file
// cannot be had gives way to the surface below it.
void copyLegacyTemplateTextures(LegacyExportState& state);

} // namespace VEL
