/*
 * Connects polygons and holes to their vertex lists, and warns about unknown materials.
 */
#include "CPolygon.h"

namespace TdOrv {

CLoop::CLoop(CHoleList* holes) : mVertices(holes ? holes->owner() : nullptr, 0), mHoles(holes) {}

TOrvObjectMgr<COrvVertex>* CLoop::getVertices() { return &mVertices; }
TOrvObjectMgr<COrvVertex>* CLoop::getVertices() const { return &mVertices; }

CPolygon::CPolygon(CPolygonList* collection)
    : mCollection(collection), mVertices(this, 3), mHoles(this, 0) {}

// The index is stored before the check, so an index past the materials stays and only causes a
// message.
void CPolygon::setPropertyIndex(int index) {
  mPropertyIndex = index;
  if (IDocument* doc = document())
    if (index >= doc->materialCount())
      doc->message("You are assigning a property that does not exist to a polygon.");
}

void CPolygon::reset() {
  // Clearing keeps both arrays allocated, so a reused polygon can refill them.
  mSmoothed = false;
  mPropertyIndex = 0;
  mVertices.clear();
  mHoles.clear();
}

} // namespace TdOrv
