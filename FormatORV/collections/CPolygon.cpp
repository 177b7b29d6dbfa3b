/*
 * Ties the vertex lists of polygons and their holes to the polygon list they belong to, so both
 * report through its document and take small arrays from its pool.
 */
#include "CPolygon.h"

namespace TdOrv {

CLoop::CLoop(CHoleList* holes)
    : mVertices(holes && holes->owner() ? holes->owner()->collection() : nullptr, 0), mHoles(holes) {}

TOrvObjectMgr<COrvVertex>* CLoop::getVertices() { return &mVertices; }
TOrvObjectMgr<COrvVertex>* CLoop::getVertices() const { return &mVertices; }

CPolygon::CPolygon(CPolygonList* collection) : mVertices(collection, 3) {}

// The holes' vertex lists return their arrays to the polygon list's pool, so this must run while
// that pool still exists.
CPolygon::~CPolygon() { delete mHoles; }

CHoleList& CPolygon::holes() {
  if (!mHoles) mHoles = new CHoleList(this, 0);
  return *mHoles;
}

TOrvObjectMgr<COrvPolygon::COrvHole>* CPolygon::getHoles() {
  try {
    return &holes();
  } catch (...) {
    if (IDocument* doc = document()) doc->message(kNoMemory);
    return nullptr;
  }
}

void CPolygon::setPropertyIndex(int index) {
  mPropertyIndex = index;
  if (IDocument* doc = document())
    if (index >= doc->materialCount())
      doc->message("You are assigning a property that does not exist to a polygon.");
}

void CPolygon::clearHoles() { mHoles->clear(); }

} // namespace TdOrv
