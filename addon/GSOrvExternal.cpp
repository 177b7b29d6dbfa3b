/*
 * Feeds the library the points and polygons of the host's model, one for each request. The
 * constructor walks the whole model once to fix the totals; after that two separate cursors,
 * mPoints and mPolygons, go through the same elements and bodies in the same order. Both skip
 * bodies without polygons, so adding mPointBase to a vertex number within a body gives its index
 * in the document. The index passed by the library is ignored, so items must be requested in
 * order, once each. getPoint and getPolygon turn exceptions into a false result.
 */
#include "GSOrvExternal.h"
#include "SaveFailure.h"

#include <climits>
#include <cmath>
#include <new>
#include <string>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "GSException.h"
#include "ModelTable.h"
#include "ProcessWindow.h"

namespace VEL {
namespace {

void check(GSErrCode result) { ModelTable::check(result); }

constexpr double kCentimetresPerMetre = 100.0;

// Hands a record back to the sub-table it came from when the scope ends.
template <typename Release>
class HandleGuard {
public:
  HandleGuard(Release release, EXPHandle handle) : mRelease(release), mHandle(handle) {}
  ~HandleGuard() { mRelease(mHandle); }
  HandleGuard(const HandleGuard&) = delete;
  HandleGuard& operator=(const HandleGuard&) = delete;

private:
  Release mRelease;
  EXPHandle mHandle;
};

Int32 checkedTotal(Int64 total) {
  // The sums are kept in 64 bits, so a model beyond the int counts of the library is refused here
  // instead of wrapping round.
  if (total > INT_MAX) throw GS::GeneralException("The model has too many points or polygons");
  return static_cast<Int32>(total);
}

} // namespace

GSOrvExternal::GSOrvExternal(EXPModel* model, const StringList& texts)
    : mModel(model), mTable(ModelTable::get()), mTexts(texts) {
  if (model == nullptr) throw GS::NullPointerException();
  Int32 bodyComponents = 0;
  checkHostCall(ACAPI_3D_GetNum(API_BodyID, &bodyComponents), "ACAPI_3D_GetNum");
  check(mTable.model->getElementCount(model, &mElementCount));
  Int64 points = 0, polygons = 0;
  for (Int32 e = 1; e <= mElementCount; ++e) {
    EXPElementRec element{};
    check(mTable.model->getElement(model, e, &element));
    // The guards also release when a later check raises. The body's guard lives in the inner loop,
    // so a body goes back before its element.
    HandleGuard<decltype(mTable.model->release)> elementGuard(mTable.model->release, element.handle);
    for (Int32 b = 1; b <= element.bodyCount; ++b) {
      EXPBodyRec body{};
      check(mTable.element->getBody(&element, b, &body));
      HandleGuard<decltype(mTable.element->release)> bodyGuard(mTable.element->release, body.handle);
      if (body.polygonCount <= 0) continue;  // neither its polygons nor its vertices are written
      for (Int32 p = 1; p <= body.polygonCount; ++p) {
        EXPPolygonRec polygon{};
        // The record is not used; reading it makes a polygon the host cannot deliver raise here,
        // before any point has been handed out.
        check(mTable.body->getPolygon(&body, p, &polygon));
        mTable.body->release(polygon.handle);
      }
      polygons += body.polygonCount;
      // Must count the same bodies that enterNextBody stops at, or the totals would differ from
      // what the cursors deliver.
      points += body.vertexCount;
    }
  }
  mPointTotal = checkedTotal(points);
  mPolygonTotal = checkedTotal(polygons);
  // The model's own materials take the indices 0 to count - 1, so with 5 materials the first
  // polygon with its own texture gets index 5.
  check(mTable.model->getMaterialCount(model, &mNextOwnMaterial));
}

GSOrvExternal::~GSOrvExternal() {
  // Released from the inside out: the polygon first, then the bodies and elements the cursors
  // stand on.
  if (mHasPolygon) mTable.body->release(mPolygonRecord.handle);
  releaseRecords(mPoints);
  releaseRecords(mPolygons);
}

void GSOrvExternal::beginPoints(TdOrv::COrvMgr*, int) {}

// The storage only supplies data for writing, so a point or polygon offered to it is refused.
bool GSOrvExternal::putPoint(TdOrv::COrvMgr*, const TdOrv::COrvVector*, int) { return false; }

void GSOrvExternal::beginPolygons(TdOrv::COrvMgr*, int) {}

bool GSOrvExternal::putPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon*, int) { return false; }

int GSOrvExternal::getPointCount(TdOrv::COrvMgr*) { return mPointTotal; }

int GSOrvExternal::getPolygonCount(TdOrv::COrvMgr*) { return mPolygonTotal; }

void GSOrvExternal::releaseRecords(Cursor& cursor) {
  // The flags make a repeated call harmless: a record already given back is not released again.
  if (cursor.hasBody) mTable.element->release(cursor.bodyRecord.handle);
  if (cursor.hasElement) mTable.model->release(cursor.elementRecord.handle);
  cursor.hasBody = false;
  cursor.hasElement = false;
}

// Takes the next body of the current element or, when there is none left, goes on to the next
// element, whose body count starts again at 0. Each flag is cleared on release and set only after
// the host call has succeeded, so an exception in between leaves nothing to release twice.
bool GSOrvExternal::enterNextBody(Cursor& cursor) {
  for (;;) {
    if (cursor.hasElement && cursor.body < cursor.elementRecord.bodyCount) {
      if (cursor.hasBody) mTable.element->release(cursor.bodyRecord.handle);
      cursor.hasBody = false;
      ++cursor.body;
      check(mTable.element->getBody(&cursor.elementRecord, cursor.body, &cursor.bodyRecord));
      cursor.hasBody = true;
      if (cursor.bodyRecord.polygonCount > 0) return true;
      continue;
    }
    releaseRecords(cursor);
    if (cursor.element >= mElementCount) return false;
    ++cursor.element;
    check(mTable.model->getElement(mModel, cursor.element, &cursor.elementRecord));
    cursor.hasElement = true;
    cursor.body = 0;
  }
}

bool GSOrvExternal::advancePoint() {
  if (mPoints.finished) return false;
  ++mPoints.item;
  // A loop, because a body may have polygons but no vertices: item 1 is then already past its
  // count of 0, and the next body is tried. After the last vertex of a body with 3 vertices, item
  // 4 leads to item 1 of the next.
  while (!mPoints.hasBody || mPoints.item > mPoints.bodyRecord.vertexCount) {
    if (!enterNextBody(mPoints)) {
      mPoints.finished = true;
      return false;
    }
    mPoints.item = 1;
  }
  return true;
}

// Gives back the polygon held so far before it moves, so at most one polygon record is open at a
// time. When it returns false, no polygon is held and mHasPolygon is false.
bool GSOrvExternal::advancePolygon(bool& enteredBody, Int32& finishedVertexCount) {
  enteredBody = false;
  finishedVertexCount = 0;
  if (mHasPolygon) mTable.body->release(mPolygonRecord.handle);
  mHasPolygon = false;
  if (mPolygons.finished) return false;
  ++mPolygons.item;
  while (!mPolygons.hasBody || mPolygons.item > mPolygons.bodyRecord.polygonCount) {
    bool hadBody = mPolygons.hasBody;
    // Taken before enterNextBody, which overwrites the body record.
    Int32 vertexCount = hadBody ? mPolygons.bodyRecord.vertexCount : 0;
    if (!enterNextBody(mPolygons)) {
      mPolygons.finished = true;
      return false;
    }
    // The very first body has no predecessor, so entering it is not reported and the point base
    // stays at 0.
    if (hadBody) {
      enteredBody = true;
      finishedVertexCount = vertexCount;
    }
    mPolygons.item = 1;
  }
  check(mTable.body->getPolygon(&mPolygons.bodyRecord, mPolygons.item, &mPolygonRecord));
  mHasPolygon = true;
  return true;
}

bool GSOrvExternal::countAndCheck(Int32& delivered) {
  // Counts requests before the item is read, so one that fails afterwards is included too. The
  // user's cancellation is asked for at requests 1000, 2000 and so on.
  ++delivered;
  ProcessWindow::setValue(delivered);
  return delivered % kCancelCheckInterval == 0 && ProcessWindow::cancelled();
}

bool GSOrvExternal::getPoint(TdOrv::COrvMgr*, TdOrv::COrvVector* point, int) {
  try {
    if (!mPoints.started) {
      ProcessWindow::startPhase(mTexts[kTextSavingPoints], mPointTotal);
      mPoints.started = true;
    }
    if (countAndCheck(mPointsDelivered)) return false;
    if (point == nullptr || !advancePoint()) return false;
    EXPVertexRec vertex{};
    check(mTable.body->getVertex(&mPoints.bodyRecord, mPoints.item, &vertex));
    point->x = vertex.x * kCentimetresPerMetre;
    point->y = vertex.y * kCentimetresPerMetre;
    point->z = vertex.z * kCentimetresPerMetre;
    // Tested after scaling, so a finite coordinate that overflows when multiplied by 100 is caught
    // as well.
    if (!(std::isfinite(point->x) && std::isfinite(point->y) && std::isfinite(point->z))) {
      noteSaveFailure("vertex " + std::to_string(mPoints.item) + " of body " + std::to_string(mPoints.body) +
                      " of element " + std::to_string(mPoints.element) + " has a coordinate that is not finite");
      return false;
    }
    return true;
  } catch (...) {
    // A failed host call ends the write; no exception goes into the library.
    noteCurrentException();
    return false;
  }
}

bool GSOrvExternal::getPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon* polygon, int) {
  try {
    bool first = !mPolygons.started;
    if (first) {
      ProcessWindow::startPhase(mTexts[kTextSavingPolygons], mPolygonTotal);
      mPolygons.started = true;
    }
    if (countAndCheck(mPolygonsDelivered)) return false;
    bool entered = false;
    Int32 finished = 0;
    // The first request reads polygon 1; after that, each request finds its polygon already read
    // by the one before.
    if (first) {
      mPointBase = 0;
      advancePolygon(entered, finished);
    }
    if (polygon == nullptr || !mHasPolygon) return false;
    bool own = false;
    // Must come before the read-ahead, which replaces the polygon record, the body and the base
    // used here. With bodies of 8 and 4 vertices, the base is 0 for the first body, 8 for the
    // second and 12 for a third.
    fillPolygon(*polygon, own);
    // The next polygon is read now; entering another body moves the point base past the finished one.
    if (advancePolygon(entered, finished) && entered) mPointBase += finished;
    // Replaces the material index set by fillPolygon. Numbers are given in polygon order, each
    // used once: 5, 6, 7 when the model has 5 materials.
    if (own) polygon->setPropertyIndex(mNextOwnMaterial++);
    return true;
  } catch (...) {
    noteCurrentException();
    return false;
  }
}

// Prefers the polygon's own texture and looks at the material's only when the polygon names none;
// an invalid own texture does not fall back to the material. own is set before the size test, so a
// valid texture without an extent still gets its own material index, only without coordinates.
GSOrvExternal::TextureFrame GSOrvExternal::textureFrame(const EXPPolygonRec& polygon) {
  TextureFrame frame;
  EXPTextureRec texture{};
  if (polygon.textureIndex != 0) {
    check(mTable.texture->getTexture(mModel, polygon.textureIndex, &texture));
    mTable.texture->release(texture.handle);
    if (!texture.valid) return frame;
    frame.own = true;
  } else {
    EXPMaterialRec material{};
    check(mTable.material->getMaterial(mModel, polygon.materialIndex, &material));
    mTable.material->release(material.handle);
    if (material.textureIndex == 0) return frame;
    check(mTable.texture->getTexture(mModel, material.textureIndex, &texture));
    mTable.texture->release(texture.handle);
    if (!texture.valid) return frame;
    frame.angle = material.textureAngle;
  }
  frame.sizeX = texture.sizeX;
  frame.sizeY = texture.sizeY;
  // A texture without an extent cannot scale coordinates: its vertices get none.
  if (!(std::isfinite(frame.sizeX) && std::isfinite(frame.sizeY)) || frame.sizeX == 0 || frame.sizeY == 0)
    return frame;
  Int64 normalIndex = polygon.normalIndex;
  // The sign of the index carries the direction: -3 means normal 3 with all three components
  // negated.
  check(mTable.body->getNormal(&mPolygons.bodyRecord, static_cast<Int32>(normalIndex < 0 ? -normalIndex : normalIndex),
                               &frame.normal));
  if (normalIndex < 0) {
    frame.normal.x = -frame.normal.x;
    frame.normal.y = -frame.normal.y;
    frame.normal.z = -frame.normal.z;
  }
  frame.mapped = true;
  return frame;
}

void GSOrvExternal::fillPolygon(TdOrv::COrvPolygon& out, bool& own) {
  const EXPBodyRec& body = mPolygons.bodyRecord;
  out.setSmoothed(false);
  // Host materials count from 1, property indices from 0.
  out.setPropertyIndex(mPolygonRecord.materialIndex - 1);
  TextureFrame frame = textureFrame(mPolygonRecord);
  own = frame.own;
  TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* contour = out.getVertices();
  bool startHole = false;
  // Each nonzero entry gives one vertex and a 0 separates contours: the entries 4, -7, 9, 0, 12,
  // 13, 14 give an outer contour of three vertices and one hole of three.
  for (Int32 position = 1; position <= mPolygonRecord.edgeCount; ++position) {
    Int32 entry = 0;
    check(mTable.polygon->getEdgeIndex(&mPolygonRecord, position, &entry));
    if (entry == 0) {
      startHole = true;  // the next entry starts a hole
      continue;
    }
    // The hole is made only when an entry follows, so a 0 at the end, or two in a row, leaves no
    // empty hole.
    if (startHole) {
      TdOrv::COrvPolygon::COrvHole* hole = out.getHoles()->newOrvObject(-1);
      if (hole == nullptr) throw std::bad_alloc();
      contour = hole->getVertices();
      startHole = false;
    }
    // Widened before negation, because the lowest Int32 has no positive counterpart; the test
    // below then refuses it.
    Int64 edgeIndex = entry < 0 ? -static_cast<Int64>(entry) : entry;
    if (edgeIndex > INT_MAX) throw GS::GeneralException(EXPErr_BadIndex);
    EXPEdgeRec edge{};
    check(mTable.body->getEdge(&body, static_cast<Int32>(edgeIndex), &edge));
    // A negative entry runs its edge backwards, so the contour takes the other end as its starting
    // vertex: 7 gives vertex1 of edge 7, -7 gives vertex2.
    Int32 vertexIndex = entry > 0 ? edge.vertex1 : edge.vertex2;
    // A vertex outside its body would point at another body's points.
    if (vertexIndex < 1 || vertexIndex > body.vertexCount) throw GS::GeneralException(EXPErr_BadIndex);
    TdOrv::COrvVertex* vertex = contour->newOrvObject(-1);
    if (vertex == nullptr) throw std::bad_alloc();
    // Both numberings are joined here: vertex 3 of a body whose base is 8 becomes point 8 + 3 - 1
    // = 10, counted from 0.
    vertex->point = mPointBase + vertexIndex - 1;
    vertex->flags = 0;
    vertex->u = 0;
    vertex->v = 0;
    if (!frame.mapped) continue;
    EXPVertexRec point{};
    check(mTable.body->getVertex(&body, vertexIndex, &point));
    double x = 0, y = 0;
    check(mTable.polygon->getTextureCoordinate(&mPolygonRecord, &point, &frame.normal, &x, &y));
    // Turned before the division by the texture's size, so the angle holds in lengths even when
    // width and height differ. A quarter turn takes (1, 0) to (0, 1).
    if (frame.angle != 0) {
      double c = std::cos(frame.angle), s = std::sin(frame.angle);
      double turnedX = x * c - y * s;
      double turnedY = x * s + y * c;
      x = turnedX;
      y = turnedY;
    }
    vertex->flags |= TdOrv::ORV_VERTEX_MAPPED;
    // Coordinates count repeats of the texture: x = 3 with a width of 2 gives 1.5.
    vertex->u = static_cast<float>(x / frame.sizeX);
    vertex->v = static_cast<float>(y / frame.sizeY);
  }
}

} // namespace VEL
