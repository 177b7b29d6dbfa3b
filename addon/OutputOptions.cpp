/*
 * Resets the options record as raw bytes, since its layout is also its stored form, then sets the
 * rows that differ from zero.
 */
#include "OutputOptions.h"

#include <cstring>

namespace VEL {

OutputOptions::OutputOptions() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

void OutputOptions::plainReset() {
  // Saved first because the memset wipes it and defaultFormat reads it.
  UInt8 native = nativeExport;
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  nativeExport = native;
  sun = kFromHost;
  format = defaultFormat();
}

void OutputOptions::resetFromHost(const API_PhotoRenderEffects& effects) {
  plainReset();
  materials = kFromHost;
  textures = kFromHost;
  cameras = kFromHost;
  viewObjects = kFromHost;
  panoramas = kFromHost;
  lights = effects.lampsOn != 0 ? kFromHost : 0;
  sun = effects.sunOn != 0 ? kFromHost : 0;
}

} // namespace VEL
