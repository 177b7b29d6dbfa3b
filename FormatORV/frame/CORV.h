// The scene document: owns every entity, option record and collection of the
// scene and the native document's XML tree, converts coordinates between the
// client's axis convention and the file's, and dispatches reading and writing.
#pragma once
#include <string>

#include "CAmbiance.h"
#include "CAnimRenderingOpt.h"
#include "CAnimation.h"
#include "CAtmosphere.h"
#include "CBackground.h"
#include "CCamera.h"
#include "CHeliodon.h"
#include "CHeliodonOpt.h"
#include "CImageRenderingOpt.h"
#include "COrvInsertionObject.h"
#include "CLight.h"
#include "COrvOrvObjectDefinition.h"
#include "COrvAnimation.h"
#include "COrvBBMgrData.h"
#include "COrvImage.h"
#include "COrvLightsGroup.h"
#include "COrvMgr.h"
#include "COrvObjectInstance.h"
#include "COrvPanorama.h"
#include "COrvParallelView.h"
#include "CParallelViewRenderingOpt.h"
#include "CPoint.h"
#include "CPolygon.h"
#include "CProperty.h"
#include "CRenderingOpt.h"
#include "CViewObject.h"
#include "CViewObjectOpt.h"
#include "CVRRenderingOpt.h"
#include "IDocument.h"
#include "IXMLCDataReader.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"
#include "TRapideMgr.h"

namespace TandrelXML {
// Only pointers to these types appear below, so the tree's own header is needed just in the
// sources that call into it.
class XCXMLTree;
class XIXMLElement;
class XIXMLPI;
} // namespace TandrelXML

namespace TdOrv {

class COldHeliodonOpt;
struct CLegacyScene;

class CORV : public TOrvFrontier<COrvMgr>,
             public TOrvFrontier<COrvMgrEx>,
             public TandrelXML::IXMLCDataReader,
             public IDocument {
public:
  // COrvMgr::newCOrvMgr calls this inside a try block, so a constructor that throws gives the
  // client a null document and, if there is feedback, a message.
  CORV(EVersionORV version, COrvFeedback* feedback, COrvExtStorage* storage);
  ~CORV() override;
  CORV(const CORV&) = delete;
  CORV& operator=(const CORV&) = delete;

  // COrvMgr
  void release() override;
  void setApplication(const char* name, const char* version) override;
  COrvMgrEx* getMgrEx(EExtendedVersionORV version) override;
  // Returns 0 when the document was read and 1 when it was not; the reason goes to the client
  // through message, not as an exception.
  int read(COrvStream* stream) override;
  // Returns 0 on success and 2 on failure, so the two directions have different failure codes.
  int write(COrvStream* stream) override;
  bool getFileVersion(int* major, int* minor) override;
  COrvAmbient* getAmbient() override { return mAmbient; }
  COrvAtmosphere* getAtmosphere() override { return mAtmosphere; }
  COrvBackground* getBackground() override { return mBackground; }
  TOrvObjectMgr<COrvCamera>* getCameras() override { return mCameras; }
  TOrvObjectMgr<COrvPolygon>* getPolygons() override { return mPolygons; }
  TOrvObjectMgr<COrvVector>* getPoints() override { return mPoints; }
  TOrvObjectMgr<COrvProperty>* getProperties() override { return mMaterials; }
  TOrvObjectMgr<COrvLight>* getLights() override { return mLights; }
  TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() override;
  TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() override;
  TOrvObjectMgr<COrvPanoLink>* getPanoLinks() override;
  TOrvObjectMgr<COrvViewObject>* getViewObjects() override { return mViewObjects; }
  // The single heliodon is entry 0 of the collection behind getHeliodons, so both accessors lead
  // to the same object.
  COrvHeliodon* getHeliodon() override { return mHeliodons->getOrvObject(0); }
  TOrvObjectMgr<IOrvParallelView>* getParallelViews() override { return mParallelViews; }
  TOrvObjectMgr<COrvHeliodon>* getHeliodons() override { return mHeliodons; }
  TOrvObjectMgr<IOrvLightsGroup>* getLightsGroups() override { return mLightsGroups; }
  TOrvObjectMgr<IOrvAnimation>* getAnimations() override { return &mAnimations; }
  TOrvObjectMgr<IOrvPanorama>* getPanoramas() override { return &mPanoramas; }
  // Hands out the stored matrix whether or not mMatrixActive is set; code that must know if it
  // applies asks matrixActive().
  const COrvMatrix* getMatrix() override { return &mMatrix; }
  void setMatrix(const COrvMatrix* matrix) override;
  IOrvImage* getPreviewImage() override { return &mPreviewImage; }
  TOrvObjectMgr<IOrvImage>* getImages() override { return &mImages; }
  IOrvOrvObjectDefinition* getObjectDefinition() override { return &mObjectDefinition; }
  TOrvObjectMgr<IOrvObjectInstance>* getObjectInstances() override { return &mObjectInstances; }
  // Points into the member buffer itself, so the pointer is good only as long as the document
  // lives.
  const char* getLanguage() override { return mLanguage; }
  void setLanguage(const char* code) override;
  const char* getComment(int index) override;
  // Returns the index of the comment it changed, removed or added, and -1 when there was nothing
  // to remove or the call failed.
  int setComment(const char* text, int index) override;
  const char* getURL() override;
  void setURL(const char* url) override;
  // Creates the element for the tag when there is none, so even a lookup can change the tree.
  TandrelXML::XIXMLElement* getApplicationData(const char* tag) override;

  // COrvMgrEx
  COrvHeliodonOpt* getHeliodonOpt() override { return mHeliodonOpt; }
  COrvRenderingOpt* getRenderingOpt() override { return mRenderingOpt; }
  IOrvViewOpt* getImageRenderingOpt() override { return mImageRenderingOpt; }
  COrvPanoramaRenderingOpt* getVRRenderingOpt() override { return mPanoramaRenderingOpt; }
  IOrvViewOpt* getAnimRenderingOpt() override { return mAnimRenderingOpt; }
  IOrvViewOpt* getViewObjectOpt() override { return mViewObjectRenderingOpt; }
  TOrvObjectMgr<IOrvBBMgrData>* getBBMgrData() override { return mBBMgrData; }
  IOrvInsertionObject* getInsertionObject() override { return mInsertionObject; }
  IOrvParallelViewsOpt* getParallelViewsOpt() override { return mParallelViewsOpt; }
  int readShader(COrvProperty* property, COrvStream* stream) override;
  int writeShader(COrvProperty* property, COrvStream* stream) override;
  IOrvViewOpt* getPanoramaViewOpt() override;
  IOrvViewOpt* getParallelViewOpt() override;
  TOrvObjectMgr<IOrvParallelView>* getWorkingWindow() override { return mWorkingWindow; }
  COrvProperty* newFreeProperty() override;
  void deleteFreeProperty(COrvProperty* property) override;

  // IXMLCDataReader: decodes the data blocks of a native document while it is parsed.
  bool ReadCData(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream) override;

  // True when the tree holding the element was written by the renderer itself.
  static bool isVelmorineFile(TandrelXML::XIXMLElement* element);

  // IDocument
  COrvMgr* mgr() override { return static_cast<COrvMgr*>(this); }
  void message(const char* text) override;
  void reportException(const char* where, const std::exception& error) override;
  void reportUnknown(const char* where) override;
  void progress(int value, int max) override;
  void convertRead(COrvVector* vector) override;
  void convertLegacy(COrvVector* vector) override;
  bool legacyAxes() const override { return mLegacyAxes; }
  bool readingLegacyData() const override { return mReadingLegacyData; }
  const int* languageValue() const override { return &mLanguageValue; }
  COrvExtStorage* extStorage() override { return mStorage; }
  // Answers 0 while the material collection does not exist, so that a polygon check made at such a
  // time does not follow a null pointer.
  int materialCount() override { return mMaterials ? mMaterials->count() : 0; }
  CGeometryPlace geometry() override;

  // Internal access for readers and writers.
  CPointList& points() { return *mPoints; }
  CPolygonList& polygons() { return *mPolygons; }
  TObjectMgr<CProperty, COrvProperty>& materials() { return *mMaterials; }
  CRenderingOpt& renderingOptions() { return *mRenderingOpt; }
  bool matrixActive() const { return mMatrixActive; }
  void setReadingLegacyData(bool reading) { mReadingLegacyData = reading; }
  const std::string& applicationName() const { return mApplicationName; }
  const std::string& applicationVersion() const { return mApplicationVersion; }
  EVersionORV clientVersion() const { return mClientVersion; }
  TandrelXML::XCXMLTree* tree() const { return mTree; }
  TandrelXML::XIXMLElement* fileNode() const { return mFileNode; }

private:
  void checkClientVersion() const;
  // The skeleton of a new document's tree.
  void initTree();
  // Deletes and rebuilds "Images" before "Points" from the images collection.
  void rebuildImages();
  std::string applicationData() const;
  // The native branch of read; false after reporting "Not a valid orv file".
  bool readNative(COrvStream* stream, int start);
  void readDataBlock(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream);
  static bool isFileNode(TandrelXML::XIXMLElement* element);
  void checkPolygonIndexes();
  // Gives the geometry read only from blocks away from the file element a
  // provider in the file element, so that a save writes it.
  void homeGeometryBlocks();
  // Appends the "ModelObject" instance when the document has no instance.
  void ensureModelInstance();
  // The legacy branch of read: an options file and the database it names.
  void readLegacy(COrvStream* stream);
  // The legacy form of a shader file: two "!", then one node record.
  void readLegacyShader(COrvProperty* property, COrvStream* stream);
  // The "Options", "Materials" and "Lights" blocks of library-1.0 documents.
  void readLegacyDataBlock(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream);
  // The parts of the document that the legacy readers fill.
  CLegacyScene legacyScene();
  // Heliodon 0 and the sun-study options from the sun record of an options file.
  void convertOldHeliodon();
  // The fix-ups of documents older than 2.0 (one background, atmosphere, sun
  // and set of options for the whole scene): to every view its background
  // and atmosphere; the "Sun" light of other programs as the heliodon; to
  // every view its category's options and the active heliodon.
  void fixOldViewEnvironment();
  void fixOldSunLight();
  void fixOldViewOptions();
  void createMembers();
  void destroyMembers();

  int mLegacyVariant;
  int mFileVersionMajor;
  int mFileVersionMinor;
  bool mLegacyAxes;
  std::string mDatabasePath;
  CAmbiance* mAmbient;
  CAtmosphere* mAtmosphere;
  CBackground* mBackground;
  TObjectMgr<CHeliodon, COrvHeliodon>* mHeliodons;
  CHeliodonOpt* mHeliodonOpt;
  CRenderingOpt* mRenderingOpt;
  CVRRenderingOpt* mPanoramaRenderingOpt;
  CAnimRenderingOpt* mAnimRenderingOpt;
  CImageRenderingOpt* mImageRenderingOpt;
  CViewObjectOpt* mViewObjectRenderingOpt;
  TObjectMgr<CCamera, COrvCamera>* mCameras;
  CPolygonList* mPolygons;
  CPointList* mPoints;
  TObjectMgr<CProperty, COrvProperty>* mMaterials;
  TObjectMgr<CLight, COrvLight>* mLights;
  TObjectMgr<CViewObject, COrvViewObject>* mViewObjects;
  TObjectMgr<COrvBBMgrData, IOrvBBMgrData>* mBBMgrData;
  COrvInsertionObject* mInsertionObject;
  TObjectMgr<COrvParallelView, IOrvParallelView>* mParallelViews;
  CParallelViewRenderingOpt* mParallelViewsOpt;
  TObjectMgr<COrvParallelView, IOrvParallelView>* mWorkingWindow;
  TObjectMgr<COrvLightsGroup, IOrvLightsGroup>* mLightsGroups;
  TObjectMgr<COrvAnimation, IOrvAnimation> mAnimations;
  TObjectMgr<COrvPanorama, IOrvPanorama> mPanoramas;
  COrvOrvObjectDefinition mObjectDefinition;
  TObjectMgr<COrvObjectInstance, IOrvObjectInstance> mObjectInstances;
  TObjectMgr<CProperty, COrvProperty> mFreeMaterials;
  EVersionORV mClientVersion;
  COrvFeedback* mFeedback;
  COrvExtStorage* mStorage;
  TandrelXML::XCXMLTree* mTree;
  TandrelXML::XIXMLElement* mFileNode;
  COldHeliodonOpt* mOldHeliodonOpt;
  TandrelXML::XIXMLPI* mApplicationPI;
  TandrelXML::XIXMLPI* mLibraryPI;
  std::string mApplicationName;
  std::string mApplicationVersion;
  COrvMatrix mMatrix;
  bool mMatrixActive;
  bool mReadingLegacyData;
  COrvImage mPreviewImage;
  TObjectMgr<COrvImage, IOrvImage> mImages;
  int mLanguageValue;
  char mLanguage[3];
  bool mMaterialsFromThisApplication;
  // Set when a data block reported its own failure, which ends the parse.
  bool mDataBlockFailed = false;
  // Set by setApplication: a read document then keeps the client's program.
  bool mApplicationFromClient = false;
  // The "Points" and "Polygons" blocks of the document being read: whether
  // one was read at all, and whether one in the file element holds the
  // provider; a further block adds its data but writes none.
  bool mPointsBlockRead = false;
  bool mPolygonsBlockRead = false;
  bool mPointsBlockSeen = false;
  bool mPolygonsBlockSeen = false;
};

} // namespace TdOrv
