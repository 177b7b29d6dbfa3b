// VEL::GSOrvExternal: the external storage of the native export. While the
// document is written, the library asks it for the points and polygons one
// by one; it walks the host's GSModeler model in step with those requests
// and converts each item on the fly (metres to centimetres, edge lists to
// contours, texture coordinates), so the add-on never builds a point or
// polygon list. Each is delivered in one forward pass.
#pragma once
#include "COrvExtStorage.h"
#include "COrvPolygon.h"
#include "GSModelerExport.h"
#include "StringList.h"

namespace VEL {

class GSOrvExternal : public TdOrv::COrvExtStorage {
public:
  // Counts the points and polygons of the bodies that have polygons. A failed
  // host call raises a GS exception.
  GSOrvExternal(EXPModel* model, const StringList& texts);
  ~GSOrvExternal() override;
  GSOrvExternal(const GSOrvExternal&) = delete;
  GSOrvExternal& operator=(const GSOrvExternal&) = delete;

  void beginPoints(TdOrv::COrvMgr* document, int count) override;
  bool putPoint(TdOrv::COrvMgr* document, const TdOrv::COrvVector* point, int index) override;
  void beginPolygons(TdOrv::COrvMgr* document, int count) override;
  bool putPolygon(TdOrv::COrvMgr* document, TdOrv::COrvPolygon* polygon, int index) override;
  int getPointCount(TdOrv::COrvMgr* document) override;
  // The next point; false when the user cancelled or the walk failed.
  bool getPoint(TdOrv::COrvMgr* document, TdOrv::COrvVector* point, int index) override;
  int getPolygonCount(TdOrv::COrvMgr* document) override;
  // The next polygon; false when the user cancelled or the walk failed.
  bool getPolygon(TdOrv::COrvMgr* document, TdOrv::COrvPolygon* polygon, int index) override;

  Int32 pointTotal() const { return mPointTotal; }
  Int32 polygonTotal() const { return mPolygonTotal; }
  Int32 pointsDelivered() const { return mPointsDelivered; }
  Int32 polygonsDelivered() const { return mPolygonsDelivered; }
  Int32 nextOwnMaterial() const { return mNextOwnMaterial; }

  // Progress is reported every item and cancellation asked every this many items.
  static constexpr Int32 kCancelCheckInterval = 1000;

private:
  // A position in the walk over elements and bodies; it holds the element
  // and body records it stands on.
  struct Cursor {
    Int32 element = 0;        // 1-based; 0 before the first
    Int32 body = 0;           // 1-based within the element
    Int32 item = 0;           // vertex or polygon, 1-based within the body
    bool started = false;
    bool finished = false;
    bool hasElement = false;
    bool hasBody = false;
    EXPElementRec elementRecord{};
    EXPBodyRec bodyRecord{};
  };
  // How a polygon's vertices get texture coordinates.
  struct TextureFrame {
    bool mapped = false;      // the vertices get coordinates
    bool own = false;         // the polygon has a valid texture of its own
    double sizeX = 1, sizeY = 1;
    double angle = 0;         // radians; material textures only
    EXPNormalRec normal{};
  };

  // Moves cursor onto the next body that has polygons; false past the last.
  bool enterNextBody(Cursor& cursor);
  void releaseRecords(Cursor& cursor);
  bool advancePoint();
  // Moves onto the next polygon and reads its record; false past the last.
  // enteredBody tells whether it went into another body.
  bool advancePolygon(bool& enteredBody, Int32& finishedVertexCount);
  TextureFrame textureFrame(const EXPPolygonRec& polygon);
  // Material, contours and texture coordinates of the current polygon; own
  // tells whether it has a valid texture of its own.
  void fillPolygon(TdOrv::COrvPolygon& out, bool& own);
  // Counts delivered items, reports progress and asks for cancellation; true when cancelled.
  bool countAndCheck(Int32& delivered);

  EXPModel* mModel;
  const EXPModelFunctionTable& mTable;
  StringList mTexts;
  Int32 mElementCount = 0;
  Int32 mPointTotal = 0;
  Int32 mPolygonTotal = 0;
  Int32 mPointsDelivered = 0;
  Int32 mPolygonsDelivered = 0;
  Cursor mPoints;
  Cursor mPolygons;
  EXPPolygonRec mPolygonRecord{};
  bool mHasPolygon = false;
  Int32 mPointBase = 0;
  Int32 mNextOwnMaterial = 0;
};

} // namespace VEL
