#include "OrvExporter.h"
#include "SaveFailure.h"

#include "ACAPinc.h"
#include "AddonEntry.h"
#include "AddonResources.h"
#include "COrvUtf8Transcoder.h"
#include "Cancel.h"
#include "GSException.h"
#include "MaterialsExport.h"
#include "NativeTemplate.h"
#include "ProcessWindow.h"
#include "SceneExport.h"
#include "SourceCheck.h"

namespace VEL {
namespace {

constexpr Int32 kProcessPhases = 3;

template <typename Record>
void readPhotoRenderSettings(Record& record, Int32 index) {
  checkHostCall(ACAPI_Environment(APIEnv_PhotoRenderID, &record, &index), "ACAPI_Environment");
}

std::function<void(TdOrv::COrvMgr&)>& writtenHook() {
  static std::function<void(TdOrv::COrvMgr&)> hook;
  return hook;
}

// Takes the pointer by reference and nulls it, so a second call on the same document does nothing.
void release(TdOrv::COrvMgr*& document) {
  if (document != nullptr) document->release();
  document = nullptr;
}

} // namespace

OrvExporter::OrvExporter(EXPModel* model, const HandlerParams* params) {
  if (model == nullptr || params == nullptr) throw GS::NullPointerException();
  mState.model = model;
  mState.params = *params;
  if (mState.texts.load(kExportTexts) != NoError) throw GS::OutOfMemoryException();
  readPhotoRenderSettings(mState.renderEffects, 0);
  readPhotoRenderSettings(mState.renderImage, 1);
  mState.bounds = ModelBounds();
  // Must precede plainReset, which keeps this byte and derives the format from it: 1 gives
  // kFormatNative, 0 would give kFormat40.
  mState.options.nativeExport = 1;
  mState.options.plainReset();
}

OrvExporter::~OrvExporter() {
  // The documents go before the feedback and the storage they were given.
  release(mState.document);
  release(mState.templateMaterials);
  release(mState.hostMaterials);
}

void OrvExporter::run() {
  checkSource(mState.params);
  settleOptions();
  ProcessWindow::open(mState.texts[kTextSaving], kProcessPhases);
  // A failed export leaves none of the texture files it wrote: the handler
  // removes the document, and nothing else may point at them.
  try {
    exportDocument();
  } catch (const Cancel&) {
    ProcessWindow::close();
    MaterialsExport::removeWrittenFiles(mState);
    throw;
  } catch (...) {
    noteCurrentException();
    ProcessWindow::close();
    MaterialsExport::removeWrittenFiles(mState);
    throw GS::GeneralException();
  }
  ProcessWindow::close();
}

// A stored record of the native export (version 1) is taken unless its format
// is out of range; any other record (the legacy export stores version 4) gives
// way to the defaults from the host. The record is stored back with version 1.
void OrvExporter::settleOptions() {
  OutputOptions& options = mState.options;
  options.plainReset();
  Int32 version = 0;
  GSSize size = 0;
  checkHostCall(ACAPI_GetPreferences(&version, &size, nullptr), "ACAPI_GetPreferences");
  bool loaded = false;
  if (size == static_cast<GSSize>(sizeof(OutputOptions)) && version == kNativeOptionsVersion) {
    OutputOptions stored;
    GSSize read = size;
    checkHostCall(ACAPI_GetPreferences(&version, &read, &stored), "ACAPI_GetPreferences");
    stored.templatePath[sizeof stored.templatePath - 1] = '\0';
    if (read == size && stored.format >= 0 && stored.format <= 255) {
      options = stored;
      loaded = true;
    }
  }
  if (!loaded) options.resetFromHost(mState.renderEffects);
  options.format = kFormatNative;
  checkHostCall(ACAPI_SetPreferences(kNativeOptionsVersion, static_cast<GSSize>(sizeof options), &options), "ACAPI_SetPreferences");
}

void OrvExporter::exportDocument() {
  // The stream comes first, so a destination that cannot be opened ends the export before any
  // document exists. Feedback and external storage must exist before createDocument, which
  // receives raw pointers to them.
  mStream.reset(new GSOrvFileStream(mState.params.destination, GSOrvFileStream::kWrite));
  mFeedback.reset(new GSOrvFeedback());
  mExternal.reset(new GSOrvExternal(mState.model, mState.texts));
  createDocument();
  setApplication();
  NativeTemplate(mState).apply();
  MaterialsExport materials(mState);
  SceneExport scene(mState);
  materials.writeTextures();
  scene.exportEnvironment();
  materials.exportHostMaterials();
  materials.exportOwnTextureMaterials();
  scene.exportViewObjects();
  scene.exportSun();
  scene.exportHeliodon();
  scene.exportLamps();
  scene.exportCameras();
  writeDocument();
}

void OrvExporter::createDocument() {
  mState.document = TdOrv::COrvMgr::createDocument(mFeedback.get(), mExternal.get(),
                                                    static_cast<TdOrv::EVersionORV>(kDocumentRevision));
  if (mState.document == nullptr) throw GS::OutOfMemoryException();
}

void OrvExporter::setApplication() {
  const char* name = keptEnvironment().applicationKind == APIApp_ArchiCAD ? "ArchiCAD" : "GSModeler";
  GS::String version;
  checkHostCall(ACAPI_Environment(APIEnv_ApplicationVersionID, &version), "ACAPI_Environment");
  TdOrv::COrvUtf8Transcoder transcoder(0);
  mState.document->setApplication(transcoder.toUtf8(name).c_str(), transcoder.toUtf8(version.ToCStr()).c_str());
}

// The library pulls the points and polygons from the external storage now.
// A document that the file did not take in full counts as not written.
void OrvExporter::writeDocument() {
  // The library's message (through the feedback) or the stream names the cause.
  if (mState.document->write(mStream.get()) != 0) throw GS::GeneralException("the document could not be written");
  if (!mStream->close()) throw GS::GeneralException("the file could not be written");
  if (writtenHook()) writtenHook()(*mState.document);
}

void OrvExporter::setWrittenHook(std::function<void(TdOrv::COrvMgr&)> hook) { writtenHook() = std::move(hook); }

} // namespace VEL
