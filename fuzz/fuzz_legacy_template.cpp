// The legacy export's template reader over arbitrary bytes, read as an
// options file and as a database: every record scan, the properties with and
// without maps, and the lights.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "LegacyTemplateDatabase.h"
#include "LegacyTemplateOptions.h"
#include "LegacyTemplateReader.h"

namespace {

std::string scratchPath() {
  // The reader reads files; its error file "-ERRORS.ORV" goes to the current folder.
  static const std::string path = "/tmp/fuzz_legacy_template_" + std::to_string(::getpid());
  return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = scratchPath();
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  } else {
    return 0;
  }
  VEL::LegacyTemplateReader in;
  if (!in.open(path)) return 0;
  VEL::LegacyScene s;
  VEL::readTemplateBackground(in, s.background);
  VEL::readTemplateAmbient(in, s.ambient);
  VEL::readTemplateFog(in, s.fog);
  VEL::readTemplateAnimations(in, s.animations);
  VEL::readTemplateRenderOptions(in, s.render);
  VEL::readTemplateHeliodon(in, s.heliodon, s.render);
  VEL::readTemplateCameras(in, s.cameras);
  VEL::readTemplateViewObjects(in, s.viewObjects);
  VEL::readTemplatePanoramas(in, s.panoramas, s.links);
  for (bool withMaps : {true, false}) {
    VEL::LegacyPropertyTable table;
    VEL::readTemplatePropertyCount(in);
    VEL::readTemplateProperties(in, table, withMaps);
  }
  VEL::LegacyLights lights;
  VEL::readTemplateLights(in, lights, 40, true, true);
  return 0;
}
