/*
 * Builds and tears down the scene document, hands its parts to the client, and offers messages,
 * progress and coordinate conversion through IDocument. The constructor checks the client's
 * version, then makes the tree, then the members, and a failure at any step runs the same cleanup
 * as the destructor. The version also fixes the axis convention, which together with the
 * legacy-reading flag and the client's matrix decides how a coordinate is converted. Failures
 * reach the client as text through the feedback object, while a cancelled progress call raises.
 */
#include "CORV.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "Boundary.h"
#include "CGeometryDBIO.h"
#include "COldHeliodonOpt.h"
#include "OrvRaise.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

const COrvMatrix kIdentity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

// Taking the pointer by reference lets it be nulled, so a second call, or one for a member never
// made, does nothing.
template <class T>
void destroy(T*& member) {
  delete member;
  member = nullptr;
}

} // namespace

CORV::CORV(EVersionORV version, COrvFeedback* feedback, COrvExtStorage* storage)
    : mLegacyVariant(2),
      mFileVersionMajor(5),
      mFileVersionMinor(0),
      mLegacyAxes(version < ORV_VERSION_AXES),
      mAmbient(nullptr),
      mAtmosphere(nullptr),
      mBackground(nullptr),
      mHeliodons(nullptr),
      mHeliodonOpt(nullptr),
      mRenderingOpt(nullptr),
      mPanoramaRenderingOpt(nullptr),
      mAnimRenderingOpt(nullptr),
      mImageRenderingOpt(nullptr),
      mViewObjectRenderingOpt(nullptr),
      mCameras(nullptr),
      mPolygons(nullptr),
      mPoints(nullptr),
      mMaterials(nullptr),
      mLights(nullptr),
      mViewObjects(nullptr),
      mBBMgrData(nullptr),
      mInsertionObject(nullptr),
      mParallelViews(nullptr),
      mParallelViewsOpt(nullptr),
      mWorkingWindow(nullptr),
      mLightsGroups(nullptr),
      mAnimations(this),
      mPanoramas(this),
      mObjectDefinition(this),
      mObjectInstances(this),
      mFreeMaterials(this),
      mClientVersion(version),
      mFeedback(feedback),
      mStorage(storage),
      mTree(nullptr),
      mFileNode(nullptr),
      mOldHeliodonOpt(nullptr),
      mApplicationPI(nullptr),
      mLibraryPI(nullptr),
      mMatrix(kIdentity),
      mMatrixActive(false),
      mReadingLegacyData(false),
      mPreviewImage(static_cast<IDocument*>(this)),
      mImages(this),
      mLanguageValue('e' * 256 + 'n'),
      mLanguage{'e', 'n', 0},
      mMaterialsFromThisApplication(false) {
  // The destructor does not run when a constructor throws, so the members made so far are deleted
  // here. This relies on every owned pointer being null before the first step.
  try {
    checkClientVersion();
    initTree();
    createMembers();
  } catch (...) {
    destroyMembers();
    throw;
  }
}

CORV::~CORV() { destroyMembers(); }

// Both bounds are accepted. This runs before anything is allocated.
void CORV::checkClientVersion() const {
  if (mClientVersion > ORV_VERSION_CURRENT) raiseError("Client is newer than Orv Library!");
  if (mClientVersion < ORV_VERSION_OLDEST) raiseError("Client is obsolete for this Orv Library!");
}

void CORV::createMembers() {
  mAmbient = new CAmbiance(this);
  mAtmosphere = new CAtmosphere(this);
  mBackground = new CBackground(this);
  mHeliodons = new TObjectMgr<CHeliodon, COrvHeliodon>(this);
  // The document starts with one heliodon because getHeliodon() answers element 0. The first
  // animation and panorama below serve getCameraPaths(), getPanoNodes() and getPanoLinks() in the
  // same way.
  mHeliodons->append();
  mHeliodonOpt = new CHeliodonOpt(this);
  mRenderingOpt = new CRenderingOpt(this, 320, 240, 2, 6);
  mRenderingOpt->setTransparency(true);
  mPanoramaRenderingOpt = new CVRRenderingOpt(this);
  mAnimRenderingOpt = new CAnimRenderingOpt(this);
  mImageRenderingOpt = new CImageRenderingOpt(this);
  mViewObjectRenderingOpt = new CViewObjectOpt(this);
  mCameras = new TObjectMgr<CCamera, COrvCamera>(this);
  mPolygons = new CPolygonList(this, 1024);
  mPoints = new CPointList(this, 1024);
  mMaterials = new TObjectMgr<CProperty, COrvProperty>(this);
  mLights = new TObjectMgr<CLight, COrvLight>(this);
  mViewObjects = new TObjectMgr<CViewObject, COrvViewObject>(this);
  mBBMgrData = new TObjectMgr<COrvBBMgrData, IOrvBBMgrData>(this);
  mInsertionObject = new COrvInsertionObject(this);
  mParallelViews = new TObjectMgr<COrvParallelView, IOrvParallelView>(this);
  mParallelViewsOpt = new CParallelViewRenderingOpt(this);
  mWorkingWindow = new TObjectMgr<COrvParallelView, IOrvParallelView>(this);
  mLightsGroups = new TObjectMgr<COrvLightsGroup, IOrvLightsGroup>(this);
  mLightsGroups->append();
  mAnimations.append();
  mPanoramas.append();
}

// Also runs on a partly built document. A new owned pointer must be added here as well as to the
// constructor's null list; collections held by value are destroyed by the language afterwards.
void CORV::destroyMembers() {
  destroy(mAmbient);
  destroy(mAtmosphere);
  destroy(mBackground);
  destroy(mHeliodons);
  destroy(mHeliodonOpt);
  destroy(mRenderingOpt);
  destroy(mPanoramaRenderingOpt);
  destroy(mAnimRenderingOpt);
  destroy(mImageRenderingOpt);
  destroy(mViewObjectRenderingOpt);
  destroy(mCameras);
  destroy(mPolygons);
  destroy(mPoints);
  destroy(mMaterials);
  destroy(mLights);
  destroy(mViewObjects);
  destroy(mBBMgrData);
  destroy(mInsertionObject);
  destroy(mParallelViews);
  destroy(mParallelViewsOpt);
  destroy(mWorkingWindow);
  destroy(mLightsGroups);
  destroy(mTree);
  // The file node and the two PI pointers are cleared without being deleted, so none is left
  // dangling once the tree is gone.
  mFileNode = nullptr;
  mApplicationPI = nullptr;
  mLibraryPI = nullptr;
  destroy(mOldHeliodonOpt);
}

// The document must have been created with new, and the caller's pointer is invalid afterwards.
void CORV::release() { delete this; }

CGeometryPlace CORV::geometry() {
  CGeometryPlace place;
  place.document = this;
  place.points = mPoints;
  place.polygons = mPolygons;
  place.storage = mStorage;
  // The count is a snapshot: materials added later are not seen until geometry() is called again.
  place.materialCount = materialCount();
  return place;
}

void CORV::setApplication(const char* name, const char* version) {
  mApplicationName = name ? name : "";
  mApplicationVersion = version ? version : "";
  mApplicationFromClient = true;
}

COrvMgrEx* CORV::getMgrEx(EExtendedVersionORV version) {
  // The match must be exact. The cast selects the second interface base of this same object, so
  // the result is not a separate object to delete.
  if (version == ORV_EXTENDED_VERSION_CURRENT) return static_cast<COrvMgrEx*>(this);
  message(version < ORV_EXTENDED_VERSION_CURRENT ? "Client is obsolete for this Orv Library!"
                                                 : "Client is newer than Orv Library!");
  return nullptr;
}

bool CORV::getFileVersion(int* major, int* minor) {
  if (major) *major = mFileVersionMajor;
  if (minor) *minor = mFileVersionMinor;
  return true;
}

TOrvObjectMgr<IOrvCameraPath>* CORV::getCameraPaths() {
  IOrvAnimation* animation = mAnimations.getOrvObject(0);
  // The cast holds because mAnimations is declared with COrvAnimation as its element class.
  return animation ? &static_cast<COrvAnimation*>(animation)->cameraPaths() : nullptr;
}

TOrvObjectMgr<IOrvPanoNode>* CORV::getPanoNodes() {
  IOrvPanorama* panorama = mPanoramas.getOrvObject(0);
  return panorama ? &static_cast<COrvPanorama*>(panorama)->nodes() : nullptr;
}

TOrvObjectMgr<COrvPanoLink>* CORV::getPanoLinks() {
  IOrvPanorama* panorama = mPanoramas.getOrvObject(0);
  return panorama ? &static_cast<COrvPanorama*>(panorama)->links() : nullptr;
}

void CORV::setMatrix(const COrvMatrix* matrix) {
  if (!matrix) return;
  mMatrix = *matrix;
  // Any entry that differs from the identity, compared exactly, switches the transform on; setting
  // the identity switches it off again. A null matrix keeps the previous one.
  mMatrixActive = false;
  for (int i = 0; i < 16; ++i)
    if (mMatrix.m[i] != kIdentity.m[i]) mMatrixActive = true;
}

void CORV::setLanguage(const char* code) {
  if (!code || !code[0]) return;
  mLanguage[0] = code[0];
  mLanguage[1] = code[1];
  mLanguage[2] = 0;
  // Packs the two letters into one number: "fr" gives 102 * 256 + 114 = 26226. A one-letter code
  // has 0 as its second part, and letters after the second are dropped.
  mLanguageValue = static_cast<signed char>(mLanguage[0]) * 256 + static_cast<signed char>(mLanguage[1]);
}

IOrvViewOpt* CORV::getPanoramaViewOpt() { return mPanoramaRenderingOpt ? mPanoramaRenderingOpt->viewOpt() : nullptr; }

IOrvViewOpt* CORV::getParallelViewOpt() { return mParallelViewsOpt ? mParallelViewsOpt->viewOpt() : nullptr; }

COrvProperty* CORV::newFreeProperty() { return mFreeMaterials.newOrvObject(-1); }

void CORV::deleteFreeProperty(COrvProperty* property) {
  if (property) mFreeMaterials.removeElement(property);
}

// ---- reporting --------------------------------------------------------------

void CORV::message(const char* text) {
  // Without a feedback object the text is dropped silently.
  if (mFeedback) mFeedback->message(mgr(), text ? text : "");
}

void CORV::reportException(const char* where, const std::exception& error) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, "Exception in %s : %s", where ? where : "", error.what());
  message(buffer);
}

void CORV::reportUnknown(const char* where) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, "Unknown exception in %s", where ? where : "");
  message(buffer);
}

void CORV::progress(int value, int max) {
  // A false answer from the client becomes an exception, which unwinds the running operation;
  // without feedback nothing can cancel.
  if (mFeedback && !mFeedback->progress(mgr(), value, max)) raiseError("Operation cancelled");
}

// ---- coordinates ------------------------------------------------------------

void CORV::convertRead(COrvVector* v) {
  if (!v) return;
  // A client with legacy axes gets native data swapped and legacy data as stored; the matrix is
  // never applied for it.
  if (mLegacyAxes) {
    if (!mReadingLegacyData) std::swap(v->y, v->z);
    return;
  }
  // The swap must come before the matrix, which works on the new axes. With an identity matrix
  // except m[3] = 10, legacy (1, 2, 3) becomes (1, 3, 2), then (11, 3, 2).
  if (mReadingLegacyData) std::swap(v->y, v->z);
  if (mMatrixActive) {
    const double* m = mMatrix.m;
    // The copy keeps the old x and y for the later rows. The matrix is stored by rows with the
    // translation in m[3], m[7] and m[11]; its last row is not used.
    COrvVector p = *v;
    v->x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    v->y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    v->z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
  }
}

void CORV::convertLegacy(COrvVector* v) {
  // For values given in the legacy axis order whatever is being read: neither the reading flag nor
  // the matrix matters here.
  if (v && !mLegacyAxes) std::swap(v->y, v->z);
}

} // namespace TdOrv
