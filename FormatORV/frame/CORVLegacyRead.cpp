// Reading the legacy text formats into the document: options files with the
// geometry database they name, the data blocks of library-1.0 documents and
// the legacy form of shader files.
#include <cstring>
#include <memory>
#include <string>

#include "CBufferedReadStream.h"
#include "CDatabaseIO.h"
#include "CLegacyScene.h"
#include "COPTIO.h"
#include "CGeometryDBIO.h"
#include "CORV.h"
#include "COldHeliodonOpt.h"
#include "COrvXMLReadStream.h"
#include "CShaderNodeIO.h"
#include "CTokenReader.h"
#include "OrvRaise.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

// The database path of an options file is kept in a field of this size.
constexpr std::size_t kDatabasePathField = 256;

// The name the database is asked for: the part after the last "\" or, when
// there is none, after the last "/". Nothing of a folder, a drive or a "..".
std::string databaseName(const std::string& path) {
  std::string field = path.substr(0, kDatabasePathField - 1);
  std::size_t cut = field.rfind('\\');
  if (cut == std::string::npos) cut = field.rfind('/');
  return cut == std::string::npos ? field : field.substr(cut + 1);
}

struct ReleaseStream {
  void operator()(COrvStream* stream) const {
    if (stream) stream->release();
  }
};

} // namespace

CLegacyScene CORV::legacyScene() {
  CLegacyScene scene;
  scene.document = this;
  scene.legacyAxes = mLegacyAxes;
  scene.ambient = mAmbient;
  scene.atmosphere = mAtmosphere;
  scene.background = mBackground;
  scene.renderingOpt = mRenderingOpt;
  scene.imageOpt = mImageRenderingOpt;
  scene.panoramaOpt = mPanoramaRenderingOpt;
  scene.animationOpt = mAnimRenderingOpt;
  scene.viewObjectOpt = mViewObjectRenderingOpt;
  scene.heliodonOpt = mHeliodonOpt;
  scene.cameras = mCameras;
  scene.animations = &mAnimations;
  scene.panoramas = &mPanoramas;
  scene.viewObjects = mViewObjects;
  scene.heliodons = mHeliodons;
  scene.lights = mLights;
  scene.materials = mMaterials;
  scene.geometry = geometry();
  scene.databasePath = &mDatabasePath;
  scene.legacyVariant = &mLegacyVariant;
  scene.fileMajor = &mFileVersionMajor;
  scene.fileMinor = &mFileVersionMinor;
  scene.oldHeliodon = &mOldHeliodonOpt;
  scene.materialsFromThisApplication = mMaterialsFromThisApplication;
  return scene;
}

void CORV::readLegacy(COrvStream* stream) {
  mReadingLegacyData = true;
  // Each options file declares its own variant; one without a header is of
  // the current one, also when a version 3.5 file was read before.
  mLegacyVariant = 2;
  CBufferedReadStream options(stream);
  CTokenReader reader(&options, this);
  CLegacyScene scene = legacyScene();
  COPTIO(&reader, 0).read(scene, true);

  std::unique_ptr<COrvStream, ReleaseStream> database(stream->openSecondary(databaseName(mDatabasePath).c_str(), 0));
  if (!database) raiseError("Can't open secondary stream!");
  {
    CBufferedReadStream source(database.get());
    CTokenReader databaseReader(&source, this);
    CDatabaseIO(scene, mLegacyVariant == 2 ? 4 : 3).read(databaseReader);
  }
  database.reset();
  // As in a document, every polygon must name existing points. Materials are
  // not checked: databases without materials are common, and a polygon with
  // a material that is missing fails the save with its own message.
  if (!mStorage) {
    try {
      CGeometryDBIO::checkIndexes(*mPolygons, mPoints->getNbObjects(), -1);
    } catch (const CGeometryItemError& error) {
      raiseError(("Error \"" + std::string(error.what()) + "\" while reading the database at " + error.item()).c_str());
    }
  }
  convertOldHeliodon();
  ensureModelInstance();
}

void CORV::convertOldHeliodon() {
  if (!mOldHeliodonOpt) return;
  if (mHeliodons->count() == 0) mHeliodons->append();
  mOldHeliodonOpt->convertInto(*mHeliodons->item(0), *mHeliodonOpt);
}

void CORV::readLegacyDataBlock(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream) {
  const char* name = element->GetName() ? element->GetName() : "";
  COrvXMLReadStream source(stream);
  CTokenReader reader(&source, this);
  if (std::strcmp(name, "Options") == 0) {
    CLegacyScene scene = legacyScene();
    COPTIO(&reader, 0).read(scene, false);
  } else if (std::strcmp(name, "Materials") == 0) {
    mMaterialsFromThisApplication = isVelmorineFile(element);
    try {
      CLegacyScene scene = legacyScene();
      CDatabaseIO(scene, 4).readMaterials(reader);
    } catch (...) {
      mMaterialsFromThisApplication = false;
      throw;
    }
    mMaterialsFromThisApplication = false;
  } else {
    CLegacyScene scene = legacyScene();
    CDatabaseIO(scene, 4).readLights(reader);
  }
}

void CORV::readLegacyShader(COrvProperty* property, COrvStream* stream) {
  if (!property) raiseNullPointer("Property is NULL");
  COrvTCE* shader = property->getTCE();
  IRootNode* root = shader ? shader->getRootNode() : nullptr;
  if (!root) raiseNullPointer("Can't get root node");
  mReadingLegacyData = true;
  CTokenReader reader(stream, this);
  if (reader.skipTo('!') == -1 || reader.skipTo('!') == -1) raiseAssertion(nullptr);
  TOrvRef<ITCENode> node = CShaderNodeIO(&reader, 4).read(root->getTCENode());
  if (!node) raiseError("Can't read tce");
  root->getTCENode()->setChild(0, node.get());
  mReadingLegacyData = false;
}

} // namespace TdOrv
