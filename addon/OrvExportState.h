// What one native export knows and builds, shared by the driver and its
// steps: the host's parameters and settings read at the start, the options,
// the document being written and the material and texture bookkeeping.
#pragma once
#include <vector>

#include "APIdefs_Base.h"
#include "APIdefs_Environment.h"
#include "COrvMgr.h"
#include "GSModelerExport.h"
#include "GSString.h"
#include "ModelBounds.h"
#include "OutputOptions.h"
#include "StringList.h"

namespace VEL {

// A material entering the document: material `index` of the template's
// materials or of the host's.
struct MaterialOrderEntry {
  bool fromTemplate;
  Int32 index;
};

struct OrvExportState {
  HandlerParams params{};                  // copy of the host's record
  EXPModel* model = nullptr;               // not owned
  TdOrv::COrvMgr* document = nullptr;      // owned by the exporter
  StringList texts;                        // string list 130
  API_PhotoRenderEffects renderEffects{};  // photorendering settings, record 0
  API_PhotoRenderImage renderImage{};      // photorendering settings, record 1
  ModelBounds bounds;                      // metres
  OutputOptions options;
  TdOrv::COrvMgr* templateMaterials = nullptr;  // owned; the template's materials, or none
  TdOrv::COrvMgr* hostMaterials = nullptr;      // owned; the host's materials converted
  std::vector<MaterialOrderEntry> materialOrder;
  StringList texturePaths;                 // image file of host texture t at position t - 2; empty: none written
  GS::String textureFolder;
  // What this export put on disk beside the document, removed again when it fails.
  std::vector<GS::String> writtenFiles;
  bool textureFolderCreated = false;
};

} // namespace VEL
