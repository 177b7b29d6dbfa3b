// The host's textures as JPEG images in a folder beside the legacy files:
// "<destination name>_Textures", one image per host texture from the second
// on, named after the texture (without its extension) or "Texture<t>".
#pragma once
#include "LegacyExportState.h"

namespace VEL {

// Only when the model has textures; the images only when the options take
// textures from the host and there are at least two. A folder that cannot be
// had, a pixmap that cannot be made and an image that cannot be written raise.
void writeLegacyTextures(LegacyExportState& state);

// After a failed export: removes the images it wrote, and the texture folder
// when the export made it and it is left empty.
void removeLegacyTextures(LegacyExportState& state);

} // namespace VEL
