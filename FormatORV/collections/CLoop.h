// A hole of a polygon: a vertex list of its own.
#pragma once
#include "COrvPolygon.h"
#include "IDocument.h"
#include "TRapideMgr.h"
#include "TSimpleMgr.h"

namespace TdOrv {

class CPolygon;
class CLoop;
using CPolygonList = TRapideMgr<CPolygon, COrvPolygon, IDocument, CPolygonStorage>;
using CHoleList = TRapideMgr<CLoop, COrvPolygon::COrvHole, CPolygon>;
using CVertexList = TSimpleMgr<COrvVertex, CPolygonList>;

class CLoop : public TOrvFrontier<COrvPolygon::COrvHole> {
public:
  explicit CLoop(CHoleList* holes);
  TOrvObjectMgr<COrvVertex>* getVertices() override;
  TOrvObjectMgr<COrvVertex>* getVertices() const override;
  CVertexList& vertices() { return mVertices; }

private:
  mutable CVertexList mVertices;  // reports and allocates through the polygon's list
  [[maybe_unused]] CHoleList* mHoles;  // the collection that owns this hole
};

} // namespace TdOrv
