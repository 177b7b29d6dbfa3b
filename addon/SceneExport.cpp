#include "SceneExport.h"

namespace VEL {

void SceneExport::exportEnvironment() {
  if (mState.options.additionalInfo == 0) exportBackgroundAndAmbient();
  mState.bounds = ModelBounds::compute();
  if (mState.options.additionalInfo == 0 && mState.renderEffects.fogOn != 0) exportFog();
}

void SceneExport::exportBackgroundAndAmbient() {
  // Not built yet: the background and the ambient light keep the library's values.
}

void SceneExport::exportFog() {
  // Not built yet: the atmosphere keeps the library's values.
}

void SceneExport::exportViewObjects() {
  // Not built yet.
}

void SceneExport::exportSun() {
  // Not built yet.
}

void SceneExport::exportHeliodon() {
  // Not built yet.
}

void SceneExport::exportLamps() {
  // Not built yet.
}

void SceneExport::exportCameras() {
  // Not built yet.
}

} // namespace VEL
