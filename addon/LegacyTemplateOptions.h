// Scene records of the legacy export read from a template's options file.
// Each record is read by one scan of the whole file: words starting with "-"
// or "/" are tokens, looked up (in lower case) in the record's table; a token
// of another record skips the rest of its line. After its scan the record is
// present, whatever tokens occurred.
#pragma once
#include "LegacyScene.h"
#include "LegacyTemplateReader.h"

namespace VEL {

void readTemplateAmbient(LegacyTemplateReader& in, LegacyAmbient& ambient);
void readTemplateBackground(LegacyTemplateReader& in, LegacyBackground& background);
void readTemplateFog(LegacyTemplateReader& in, LegacyFog& fog);
void readTemplateAnimations(LegacyTemplateReader& in, LegacyAnimations& animations);
void readTemplateRenderOptions(LegacyTemplateReader& in, LegacyRenderOptions& render);
void readTemplateHeliodon(LegacyTemplateReader& in, LegacyHeliodon& heliodon, LegacyRenderOptions& render);
void readTemplateCameras(LegacyTemplateReader& in, LegacyCameras& cameras);
void readTemplateViewObjects(LegacyTemplateReader& in, LegacyViewObjects& viewObjects);
void readTemplatePanoramas(LegacyTemplateReader& in, LegacyPanoramas& panoramas, LegacyLinks& links);

} // namespace VEL
