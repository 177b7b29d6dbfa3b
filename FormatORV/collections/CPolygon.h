// A polygon of the document: material index, smoothing, outer contour, holes.
#pragma once
#include "CLoop.h"
#include "COrvPolygon.h"
#include "IDocument.h"

namespace TdOrv {

class CPolygon;
using CPolygonList = TRapideMgr<CPolygon, COrvPolygon, IDocument>;

class CPolygon : public TOrvFrontier<COrvPolygon> {
public:
  // A polygon outside any collection (the readers' scratch polygon) reports nothing.
  explicit CPolygon(CPolygonList* collection = nullptr);

  bool getSmoothed() override { return mSmoothed; }
  void setSmoothed(bool smoothed) override { mSmoothed = smoothed; }
  int getPropertyIndex() override { return mPropertyIndex; }
  void setPropertyIndex(int index) override;
  TOrvObjectMgr<COrvVertex>* getVertices() override { return &mVertices; }
  TOrvObjectMgr<COrvHole>* getHoles() override { return &mHoles; }

  // Stores the index without the material check: readers meet polygons
  // before the materials they refer to.
  void storePropertyIndex(int index) { mPropertyIndex = index; }

  // Back to a new polygon's state: no smoothing, material 0, no vertices, no holes.
  void reset();

  IDocument* document() const { return mCollection ? mCollection->owner() : nullptr; }
  CVertexList& vertices() { return mVertices; }
  CHoleList& holes() { return mHoles; }

private:
  bool mSmoothed = false;
  int mPropertyIndex = 0;
  CPolygonList* mCollection;
  CVertexList mVertices;
  CHoleList mHoles;
};

inline IDocument* documentOf(CPolygon* polygon) { return polygon->document(); }

} // namespace TdOrv
