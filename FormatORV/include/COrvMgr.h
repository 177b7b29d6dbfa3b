// The scene document, as a client sees it.
#pragma once
#include "COrvExtStorage.h"
#include "COrvFeedback.h"
#include "COrvFileType.h"
#include "COrvPolygon.h"
#include "COrvStream.h"
#include "OrvExport.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

// Forward declarations are enough here, since the methods below only pass pointers to these types.
// A client must include the type's own header, such as COrvLight.h, before calling anything on
// what a getter returns.
class COrvAmbient;
class COrvAtmosphere;
class COrvBackground;
class COrvCamera;
class COrvProperty;
class COrvLight;
class COrvViewObject;
class COrvHeliodon;
class COrvHeliodonOpt;
class COrvRenderingOpt;
class COrvPanoramaRenderingOpt;
class COrvPanoLink;
class IOrvCameraPath;
class IOrvPanoNode;
class IOrvParallelView;
class IOrvLightsGroup;
class IOrvAnimation;
class IOrvPanorama;
class IOrvImage;
class IOrvOrvObjectDefinition;
class IOrvObjectInstance;
class IOrvViewOpt;
class IOrvBBMgrData;
class IOrvInsertionObject;
class IOrvParallelViewsOpt;
class COrvMgrEx;

// Clients call this interface through its virtual table, so inserting, removing or reordering
// virtual methods shifts the slots and breaks clients built against earlier headers.
class COrvMgr {
public:
  virtual void release() = 0;
  virtual void setApplication(const char* name, const char* version) = 0;
  // COrvMgrEx does not derive from COrvMgr, so this call, not a cast, leads from one interface to
  // the other.
  virtual COrvMgrEx* getMgrEx(EExtendedVersionORV version) = 0;
  // Zero means success, the opposite sense of the bool methods, so "if (read(s))" is taken on
  // failure. The failure codes differ too: comparing with 1 catches a failed read but misses a
  // failed write, which gives 2.
  virtual int read(COrvStream* stream) = 0;   // 0 success, 1 failure
  virtual int write(COrvStream* stream) = 0;  // 0 success, 2 failure
  virtual bool getFileVersion(int* major, int* minor) = 0;
  virtual COrvAmbient* getAmbient() = 0;
  virtual COrvAtmosphere* getAtmosphere() = 0;
  virtual COrvBackground* getBackground() = 0;
  virtual TOrvObjectMgr<COrvCamera>* getCameras() = 0;
  virtual TOrvObjectMgr<COrvPolygon>* getPolygons() = 0;
  // COrvVertex::point is an index into this collection, so a change of order here must be matched
  // in the vertices of outlines and holes alike.
  virtual TOrvObjectMgr<COrvVector>* getPoints() = 0;
  // Polygons refer to their material by index. If materials 2 and 5 trade places, a polygon with
  // property index 2 shows the former material 5.
  virtual TOrvObjectMgr<COrvProperty>* getProperties() = 0;
  virtual TOrvObjectMgr<COrvLight>* getLights() = 0;
  virtual TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() = 0;
  virtual TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() = 0;
  virtual TOrvObjectMgr<COrvPanoLink>* getPanoLinks() = 0;
  virtual TOrvObjectMgr<COrvViewObject>* getViewObjects() = 0;
  virtual COrvHeliodon* getHeliodon() = 0;
  virtual TOrvObjectMgr<IOrvParallelView>* getParallelViews() = 0;
  virtual TOrvObjectMgr<COrvHeliodon>* getHeliodons() = 0;
  // Lights name their groups by COrvUUID rather than by position, so reordering does not disturb
  // those references.
  virtual TOrvObjectMgr<IOrvLightsGroup>* getLightsGroups() = 0;
  virtual TOrvObjectMgr<IOrvAnimation>* getAnimations() = 0;
  virtual TOrvObjectMgr<IOrvPanorama>* getPanoramas() = 0;
  virtual const COrvMatrix* getMatrix() = 0;
  virtual void setMatrix(const COrvMatrix* matrix) = 0;
  virtual IOrvImage* getPreviewImage() = 0;
  virtual TOrvObjectMgr<IOrvImage>* getImages() = 0;
  virtual IOrvOrvObjectDefinition* getObjectDefinition() = 0;
  virtual TOrvObjectMgr<IOrvObjectInstance>* getObjectInstances() = 0;
  virtual const char* getLanguage() = 0;
  virtual void setLanguage(const char* code) = 0;
  virtual const char* getComment(int index) = 0;
  virtual int setComment(const char* text, int index) = 0;
  virtual const char* getURL() = 0;
  virtual void setURL(const char* url) = 0;
  virtual TandrelXML::XIXMLElement* getApplicationData(const char* tag) = 0;
  virtual ~COrvMgr() {}

  // Entry points of the library.
  ORV_API static EVersionORV getORVVersion();
  ORV_API static EExtendedVersionORV getExtendedOrvVersion();
  ORV_API static const COrvFileType* const* getFileTypeList();
  ORV_API static bool checkFormat(COrvStream* stream, char* buffer, int size);
  ORV_API static IOrvImage* readPreviewImage(COrvStream* stream);

  // A new empty document owned by the caller, or null; revision defaults to
  // the one these headers describe.
  static COrvMgr* createDocument(COrvFeedback* feedback = nullptr, COrvExtStorage* storage = nullptr,
                                 EVersionORV version = ORV_VERSION_CURRENT) {
    // This inline body is compiled into the client, so the default version is that of the headers
    // the client was built with. The version is the last parameter above but the first one here.
    return newCOrvMgr(version, feedback, storage);
  }

private:
  // Private, yet it needs ORV_API because the inline createDocument calls it from client code.
  ORV_API static COrvMgr* newCOrvMgr(EVersionORV version, COrvFeedback* feedback, COrvExtStorage* storage);
};

class COrvMgrEx {
public:
  virtual COrvHeliodonOpt* getHeliodonOpt() = 0;
  virtual COrvRenderingOpt* getRenderingOpt() = 0;
  virtual IOrvViewOpt* getImageRenderingOpt() = 0;
  virtual COrvPanoramaRenderingOpt* getVRRenderingOpt() = 0;
  virtual IOrvViewOpt* getAnimRenderingOpt() = 0;
  virtual IOrvViewOpt* getViewObjectOpt() = 0;
  virtual TOrvObjectMgr<IOrvBBMgrData>* getBBMgrData() = 0;
  virtual IOrvInsertionObject* getInsertionObject() = 0;
  virtual TOrvObjectMgr<IOrvParallelView>* getParallelViews() = 0;
  virtual IOrvParallelViewsOpt* getParallelViewsOpt() = 0;
  // Uses the same result codes as COrvMgr::read and write, for a single material.
  virtual int readShader(COrvProperty* property, COrvStream* stream) = 0;   // 0 success, 1 failure
  virtual int writeShader(COrvProperty* property, COrvStream* stream) = 0;  // 0 success, 2 failure
  virtual IOrvViewOpt* getPanoramaViewOpt() = 0;
  virtual IOrvViewOpt* getParallelViewOpt() = 0;
  virtual TOrvObjectMgr<IOrvParallelView>* getWorkingWindow() = 0;
  // Pairs with deleteFreeProperty, which takes the material back.
  virtual COrvProperty* newFreeProperty() = 0;
  virtual void deleteFreeProperty(COrvProperty* property) = 0;
  virtual ~COrvMgrEx() {}
};

} // namespace TdOrv

// The same entry points under plain, undecorated names.
extern "C" {
// C linkage leaves parameter types out of the symbol name, so a caller with an outdated signature
// still links. Versions travel as plain int instead of the enums.
ORV_API int orv_get_version();
ORV_API int orv_get_extended_version();
ORV_API const TdOrv::COrvFileType* const* orv_get_file_type_list();
// Takes the version first and has no defaults, unlike createDocument, so the caller states all
// three arguments.
ORV_API TdOrv::COrvMgr* orv_new_mgr(int version, TdOrv::COrvFeedback* feedback, TdOrv::COrvExtStorage* storage);
ORV_API bool orv_check_format(TdOrv::COrvStream* stream, char* buffer, int size);
ORV_API TdOrv::IOrvImage* orv_read_preview_image(TdOrv::COrvStream* stream);
}
