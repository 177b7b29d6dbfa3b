// The property table and the lights of a template's database file, read
// into the legacy export's records before the host's materials and lights.
#pragma once
#include "LegacyLights.h"
#include "LegacyProperties.h"
#include "LegacyTemplateReader.h"

namespace VEL {

// The count of the property section (the first integer after comments); a
// negative count is 0.
Int32 readTemplatePropertyCount(LegacyTemplateReader& in);
// Rewinds and reads the properties into table (which becomes present); a
// count outside 1 to 65536 reads none. Without withMaps every "m" node not
// marked "K" is left out, its successor taking its place.
void readTemplateProperties(LegacyTemplateReader& in, LegacyPropertyTable& table, bool withMaps);
// Skips the properties, points, lines and polygons and reads at most 129
// lights into lights, then drops the kinds the rows do not take.
void readTemplateLights(LegacyTemplateReader& in, LegacyLights& lights, Int32 versionCode, bool sun, bool lamps);

} // namespace VEL
