// A polygon of the document: material index, smoothing, outer contour, holes.
// The polygon keeps no pointer of its own to its list: its vertex list holds
// it. The hole list is created when first asked for, since most polygons have
// none.
#pragma once
#include "CLoop.h"
#include "COrvPolygon.h"
#include "IDocument.h"

namespace TdOrv {

class CPolygon : public TOrvFrontier<COrvPolygon> {
public:
  // A polygon outside any collection (the readers' scratch polygon) reports nothing.
  explicit CPolygon(CPolygonList* collection = nullptr);
  ~CPolygon() override;
  CPolygon(const CPolygon&) = delete;
  CPolygon& operator=(const CPolygon&) = delete;

  bool getSmoothed() override { return mSmoothed; }
  void setSmoothed(bool smoothed) override { mSmoothed = smoothed; }
  int getPropertyIndex() override { return mPropertyIndex; }
  void setPropertyIndex(int index) override;
  TOrvObjectMgr<COrvVertex>* getVertices() override { return &mVertices; }
  // None only when the hole list cannot be allocated ("No memory availiable").
  TOrvObjectMgr<COrvHole>* getHoles() override;

  // Stores the index without the material check: readers meet polygons
  // before the materials they refer to.
  void storePropertyIndex(int index) { mPropertyIndex = index; }

  // Back to a new polygon's state: no smoothing, material 0, no vertices, no holes.
  void reset() {
    mSmoothed = false;
    mPropertyIndex = 0;
    mVertices.clear();
    if (mHoles) clearHoles();
  }

  CPolygonList* collection() const { return mVertices.owner(); }
  IDocument* document() const {
    CPolygonList* list = collection();
    return list ? list->owner() : nullptr;
  }
  CVertexList& vertices() { return mVertices; }
  // The hole list, created on first use.
  CHoleList& holes();
  // The number of holes, without creating the list.
  int holeCount() const { return mHoles ? mHoles->getNbObjects() : 0; }
  // Whether the hole list has been created.
  bool hasHoleList() const { return mHoles != nullptr; }

private:
  void clearHoles();

  CVertexList mVertices;
  CHoleList* mHoles = nullptr;
  int mPropertyIndex = 0;
  bool mSmoothed = false;
};

inline IDocument* documentOf(CPolygon* polygon) { return polygon->document(); }

} // namespace TdOrv
