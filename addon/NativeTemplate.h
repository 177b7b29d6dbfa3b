// The template step of the native export: when the options name a template
// document, it is read through the library, filtered by the rows that take
// content from it, and what those rows take is copied into the export's
// document before any host content (the scene settings, cameras, materials
// into templateMaterials for the merge, lights).
#pragma once
#include "OrvExportState.h"

namespace TdOrv {
class COrvMgr;
}

namespace VEL {

class NativeTemplate {
public:
  explicit NativeTemplate(OrvExportState& state) : mState(state) {}

  // Nothing happens unless useTemplate is set. A template that cannot be
  // opened or read is ignored and the export goes on without it; a template
  // document that cannot be created raises std::runtime_error.
  void apply();

private:
  // False when the file cannot be opened or is not a readable document.
  bool read(TdOrv::COrvMgr& source) const;
  void filter(TdOrv::COrvMgr& source) const;
  void copySceneSettings(TdOrv::COrvMgr& source) const;
  void copyCameras(TdOrv::COrvMgr& source) const;
  void copyMaterials(TdOrv::COrvMgr& source) const;
  void copyLights(TdOrv::COrvMgr& source) const;

  OrvExportState& mState;
};

} // namespace VEL
