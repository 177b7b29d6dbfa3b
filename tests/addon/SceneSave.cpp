/*
 * Runs one native export inside the test process and keeps a plain copy of the document it wrote.
 * save() loads the host model, clears the earlier results, installs a hook and calls the handler;
 * the hook fills scene while the document still exists. StoredOptions::json() supplies the stored
 * options that a model can carry.
 */
#include "SceneSave.h"

#include <cstring>

#include "OrvExporter.h"
#include "OutputOptions.h"
#include "SaveHandlers.h"

namespace AddonTest {

std::string StoredOptions::json() const {
  VEL::OutputOptions options;
  // The whole record is dumped byte by byte, so padding and unset fields must be zero too. This
  // also ends templatePath, as strncpy leaves its last byte alone.
  std::memset(static_cast<void*>(&options), 0, sizeof options);
  options.materials = static_cast<UInt8>(materials);
  options.textures = static_cast<UInt8>(textures);
  options.cameras = static_cast<UInt8>(cameras);
  options.viewObjects = static_cast<UInt8>(viewObjects);
  options.panoramas = static_cast<UInt8>(panoramas);
  options.lights = static_cast<UInt8>(lights);
  options.sun = static_cast<UInt8>(sun);
  options.additionalInfo = static_cast<UInt8>(additionalInfo);
  options.format = 4;
  options.useTemplate = templatePath.empty() ? 0 : 1;
  std::strncpy(options.templatePath, templatePath.c_str(), sizeof options.templatePath - 1);
  options.nativeExport = 1;
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&options);
  for (size_t i = 0; i < sizeof options; ++i) {
    // High digit first, so the byte 4 becomes 04.
    hex += digits[bytes[i] >> 4];
    hex += digits[bytes[i] & 15];
  }
  return "{\"version\": 1, \"data\": \"" + hex + "\"}";
}

GSErrCode SceneSave::save(const std::string& members, Int16 sourceKind) {
  use("{" + members + "}");
  scene = SceneSnapshot();
  hooked = false;
  VEL::OrvExporter::setWrittenHook([this](TdOrv::COrvMgr& document) {
    scene = snapshot(document);
    hooked = true;
  });
  location = IO::Location(destination().c_str());
  HandlerParams params{};
  params.referenceNumber = 1;
  params.sourceKind = sourceKind;
  params.destination = &location;
  params.destinationName = "house.orv";
  GSErrCode result = VEL::SaveAsOrv(&params);
  // The hook captures this fixture and must not outlive the call.
  VEL::OrvExporter::setWrittenHook(nullptr);
  return result;
}

std::string boxElements() {
  return R"("materials": [{"name": "Wall"}, {"name": "Roof"}],
  "elements": [{"bodies": [{"vertices": [[0,0,0],[4,0,0],[4,2,0],[0,2,0],[0,0,3]],
             "polygons": [{"contours": [[0,1,2,3]], "material": 1}, {"contours": [[0,1,4]], "material": 2}]}]}])";
}

} // namespace AddonTest
