// A hole of a polygon: a vertex list of its own.
#pragma once
#include "COrvPolygon.h"
#include "TRapideMgr.h"
#include "TSimpleMgr.h"

namespace TdOrv {

class CPolygon;
class CLoop;
using CHoleList = TRapideMgr<CLoop, COrvPolygon::COrvHole, CPolygon>;
using CVertexList = TSimpleMgr<COrvVertex, CPolygon>;

class CLoop : public TOrvFrontier<COrvPolygon::COrvHole> {
public:
  explicit CLoop(CHoleList* holes);
  TOrvObjectMgr<COrvVertex>* getVertices() override;
  TOrvObjectMgr<COrvVertex>* getVertices() const override;
  CVertexList& vertices() { return mVertices; }

private:
  mutable CVertexList mVertices;
  [[maybe_unused]] CHoleList* mHoles;  // the collection that owns this hole
};

} // namespace TdOrv
