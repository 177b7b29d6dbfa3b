#include "LegacyExporter.h"

#include <cstdio>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "Cancel.h"
#include "GSDebug.h"
#include "GSException.h"
#include "LegacyFile.h"
#include "LegacyGeometry.h"
#include "LegacyHostLights.h"
#include "LegacyHostMaterials.h"
#include "LegacyHostScene.h"
#include "LegacyOptionsWriter.h"
#include "LegacyTemplate.h"
#include "LegacyTextures.h"
#include "OutputOptionsDialog.h"
#include "ProcessWindow.h"
#include "SourceCheck.h"

namespace VEL {
namespace {

constexpr Int32 kProcessPhases = 3;

template <typename Record>
void readPhotoRenderSettings(Record& record, Int32 index) {
  if (ACAPI_Environment(APIEnv_PhotoRenderID, &record, &index) != NoError) throw GS::GeneralException();
}

// Entries beyond a record's limit are not written; the host's debug output
// says how many.
void reportDropped(const char* what, std::size_t dropped, std::size_t limit) {
  if (dropped > 0)
    DBPrintf("Velmorine_Out:: %zu %s beyond the limit of %zu were not exported\n", dropped, what, limit);
}

// Keeps the partial database file and raises VEL::Cancel.
void cancelDatabase(void* file) {
  static_cast<LegacyFile*>(file)->finish();
  throw Cancel();
}

} // namespace

LegacyExporter::LegacyExporter(EXPModel* model, const HandlerParams* params) {
  if (model == nullptr || params == nullptr) throw GS::NullPointerException();
  mState.model = model;
  mState.params = *params;
  if (mState.labels.load(kLegacyLabels, RSFixedStringListType) != NoError ||
      mState.texts.load(kExportTexts) != NoError)
    throw GS::OutOfMemoryException();
  readPhotoRenderSettings(mState.renderEffects, 0);
  readPhotoRenderSettings(mState.renderImage, 1);
  std::string name = params->destinationName != nullptr ? params->destinationName : "";
  std::string::size_type dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  mState.databaseName = name + mState.labels[4].ToStdString();
  mState.options.nativeExport = 0;
  mState.options.plainReset();
}

LegacyExporter::~LegacyExporter() = default;

void LegacyExporter::run() {
  checkSource(mState.params);
  settleOptions();
  mState.versionCode = mState.options.format == kFormat30 ? 30 : mState.options.format == kFormat35 ? 35 : 40;
  mState.panoramaMap.reserve(LegacyExportState::kPanoramaPairs);
  readLegacyTemplate(mState);
  // A cancel keeps the images written so far (a partial database may name
  // them); a failure removes them with the files.
  try {
    writeLegacyTextures(mState);
    ProcessWindow::open(mState.texts[kTextSaving], kProcessPhases);
    try {
      writeFiles();
    } catch (...) {
      ProcessWindow::close();
      throw;
    }
  } catch (const Cancel&) {
    throw;
  } catch (...) {
    removeLegacyTextures(mState);
    throw;
  }
  ProcessWindow::close();
  if (!mState.lights.present) ACAPI_Alert(kAlertNoLights);
}

// The stored record of a legacy export (version 4) is taken, with a format
// above 4.0 lowered to it; any other record gives way to the defaults from
// the host. The dialog edits it; the record is stored back with version 4.
void LegacyExporter::settleOptions() {
  OutputOptions& options = mState.options;
  options.plainReset();
  Int32 version = 0;
  GSSize size = 0;
  if (ACAPI_GetPreferences(&version, &size, nullptr) != NoError) throw GS::GeneralException();
  bool loaded = false;
  if (size == static_cast<GSSize>(sizeof(OutputOptions)) && version == kLegacyOptionsVersion) {
    OutputOptions stored;
    GSSize read = size;
    if (ACAPI_GetPreferences(&version, &read, &stored) != NoError) throw GS::GeneralException();
    if (read == size) {
      stored.templatePath[sizeof stored.templatePath - 1] = '\0';
      options = stored;
      if (options.format > kFormat40) options.format = kFormat40;
      loaded = true;
    }
  }
  if (!loaded) options.resetFromHost(mState.renderEffects);
  options.nativeExport = 0;
  // A format below 3.0 (a damaged record) is taken as the default.
  if (options.format < kFormat30) options.format = kFormat40;
  if (!mState.params.noDialog) {
    OutputOptionsDialog dialog(kOptionsDialog, &options, &mState.params, &mState.renderEffects);
    if (!dialog.invoke()) throw Cancel();
  }
  if (ACAPI_SetPreferences(kLegacyOptionsVersion, static_cast<GSSize>(sizeof options), &options) != NoError)
    throw GS::GeneralException();
}

void LegacyExporter::writeFiles() {
  LegacyGeometry geometry(mState);
  geometry.count();
  ProcessWindow::startPhase(mState.texts[kTextSavingPoints], mState.pointTotal);
  ProcessWindow::setValue(1);
  LegacyHostScene scene(mState);
  if (mState.options.additionalInfo == 0) scene.fill();
  scene.computeBounds();
  if (mState.options.additionalInfo == 0) scene.fillFog();
  // The options file is complete before the database is written. A failed
  // export keeps neither file; a cancelled one keeps the partial database
  // only. A failure while the options file itself is written leaves the
  // destination as it was.
  bool optionsWritten = false;
  try {
    writeOptionsFile();
    optionsWritten = true;
    writeDatabaseFile();
  } catch (const Cancel&) {
    if (optionsWritten) LegacyFile(*mState.params.destination).removeTarget();
    throw;
  } catch (...) {
    LegacyFile(databaseLocation()).removeTarget();
    if (optionsWritten) LegacyFile(*mState.params.destination).removeTarget();
    throw;
  }
}

IO::Location LegacyExporter::databaseLocation() const {
  IO::Location location = *mState.params.destination;
  if (location.SetLastLocalName(GS::String(mState.databaseName.c_str())) != NoError) throw GS::GeneralException();
  return location;
}

void LegacyExporter::writeOptionsFile() {
  LegacyHostScene scene(mState);
  scene.gatherCameras();
  scene.gatherViewObjectsAndPanoramas();
  addHostSun(mState);
  addHostLamps(mState);
  const LegacyScene& s = mState.scene;
  reportDropped("cameras", s.cameras.dropped, LegacyCameras::kLimit);
  reportDropped("view objects", s.viewObjects.dropped, LegacyViewObjects::kLimit);
  reportDropped("panoramas", s.panoramas.dropped, LegacyPanoramas::kLimit);
  reportDropped("panorama links", s.links.dropped, LegacyLinks::kLimit);
  reportDropped("animations", s.animations.dropped, LegacyAnimations::kLimit);
  reportDropped("lights", mState.lights.dropped, LegacyLights::kHostLimit);

  LegacyFile file(*mState.params.destination);
  file.open();
  writeLegacyOptions(file.text(), mState.scene, mState.options.format, mState.databaseName.c_str());
  file.finish();
}

void LegacyExporter::writeDatabaseFile() {
  addHostMaterials(mState);
  LegacyFile file(databaseLocation());
  file.open();
  LegacyText& out = file.text();
  out.text("#ArchiCAD Vel*morine extension output data file\n");
  if (mState.properties.present) writeLegacyProperties(out, mState.properties);
  LegacyGeometry geometry(mState);
  geometry.writePoints(out, &cancelDatabase, &file);
  geometry.writePolygons(out, &cancelDatabase, &file);
  if (mState.lights.present) writeLegacyLights(out, mState.lights, mState.versionCode);
  file.finish();
}

} // namespace VEL
