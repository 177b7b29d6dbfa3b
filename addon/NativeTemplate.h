// The template step of the native export: when the options name a template
// document, its settings are read and what the options take from it is copied
// into the export's document (cameras, materials, lights, the scene settings).
#pragma once
#include "OrvExportState.h"

namespace VEL {

class NativeTemplate {
public:
  explicit NativeTemplate(OrvExportState& state) : mState(state) {}

  // Reading templates is not part of this build: the export takes nothing
  // from a template, whatever the options say.
  void apply();

private:
  OrvExportState& mState;
};

} // namespace VEL
