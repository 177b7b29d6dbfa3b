// What one legacy export knows and builds, shared by the driver and its
// steps: the host's parameters and settings read at the start, the options,
// the scene records, the light record, the property table and the maps
// from host materials and cameras to what the files number them.
#pragma once
#include <string>
#include <vector>

#include "APIdefs_Base.h"
#include "APIdefs_Environment.h"
#include "GSModelerExport.h"
#include "GSString.h"
#include "LegacyLights.h"
#include "LegacyProperties.h"
#include "LegacyScene.h"
#include "ModelBounds.h"
#include "OutputOptions.h"
#include "StringList.h"

namespace VEL {

// A VR scene camera and the panorama it became.
struct PanoramaPair {
  Int32 camera;
  Int32 panorama;  // 0-based position in the panorama record
};

struct LegacyExportState {
  static constexpr std::size_t kPanoramaPairs = 255;

  HandlerParams params{};
  EXPModel* model = nullptr;                // not owned; textures only
  StringList labels;                        // string list 128 (STRF)
  StringList texts;                         // string list 130
  API_PhotoRenderEffects renderEffects{};   // "GREN" record 0
  API_PhotoRenderImage renderImage{};       // "GREN" record 1
  std::string databaseName;
  OutputOptions options;
  Int32 versionCode = 40;
  ModelBounds bounds;                       // metres, host axes
  Int32 pointTotal = 0;
  Int32 triangleTotal = 0;
  LegacyScene scene;
  LegacyLights lights;
  LegacyPropertyTable properties;
  bool templateProperties = false;
  std::vector<Int32> materialMap;           // host material f -> property number (1-based), 0 none
  std::vector<PanoramaPair> panoramaMap;
  GS::String textureFolder;
  StringList texturePaths;                  // image of host texture t at position t - 2
  std::vector<GS::String> writtenImages;    // the images this export wrote
  bool textureFolderCreated = false;        // the texture folder is this export's own
};

} // namespace VEL
