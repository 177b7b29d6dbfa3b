/*
 * Reads and writes the points and polygons of a scene, in the document's lists or through an
 * external storage when one is set. The reading loops are templates over a source: TextSource for
 * the database text, BlockSource for a data block, where counts are checked against the items
 * present. In a block, quickPoints and quickPolygons may take a row of plainly written items and
 * stop before the first other one; the general loop reads that one, then tries the quick way
 * again. Writing gathers the text in a CTextBatch that is flushed at the end.
 */
#include "CGeometryDBIO.h"

#include <cstring>
#include <type_traits>

#include "CNumberReader.h"
#include "COrvExtStorage.h"
#include "CProgressMeter.h"
#include "CReader.h"
#include "CTextBatch.h"
#include "CTokenWindow.h"
#include "CWriter.h"
#include "IDocument.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kPointsCount = "Numbers of points seems wrong";
constexpr const char* kPolygonsCount = "Numbers of polygons seems wrong";
constexpr const char* kUnknownKind = "Polygone type unknown";
constexpr const char* kReadPolygon = "Error reading polygones";
constexpr const char* kStorageCancel = "External storage cancel IO";
constexpr const char* kBadMaterial = "Polygon: invalid property index";
constexpr const char* kBadPoint = "Polygon: invalid point index.";
constexpr const char* kHoledSmoothed = "Holed polygone smoothed (smoothing will be loss)";
constexpr const char* kWritePolygon = "Error writing polygone";
constexpr const char* kStorageWritePolygon = "Can't write polygone";
constexpr const char* kFewerPoints = "Fewer points than counted";
constexpr const char* kFewerPolygons = "Fewer polygons than counted";
constexpr const char* kMorePoints = "Data left after the counted points";
constexpr const char* kMorePolygons = "Data left after the counted polygons";
constexpr const char* kBadVertexCount = "Vertex count is wrong";
constexpr const char* kBadContourCount = "Contour count is wrong";
// Vertex lists up to this length are allocated at once when read.
constexpr int kVertexReserveLimit = 4096;
// Longer vertex lists are left to the general loop.
constexpr int kQuickVertices = 32;
static_assert(CNumberReader::kReadAhead >= CTokenWindow::kReadAhead,
              "the token window reads the number reader's pending bytes as far past their end as it may");

// The database text: blanks and "#" comments between values.
struct TextSource {
  CReader& reader;
  int next() { return reader.nextChar(); }
  // A -1 from next() means the end of the input: no character was taken, so none is given back.
  void back(int c) {
    if (c != -1) reader.unread();
  }
  int readInt() { return reader.readInt(); }
  double readDouble() { return reader.readDouble(nullptr); }
  void readVector(COrvVector* out) { reader.readVector(out); }
  bool atEnd() { return false; }  // the database goes on with other sections
  // Zero makes readVertexList read each vertex of the database by its one-vertex path.
  int readIntRun(int*, int) { return 0; }
};

// A data block: blanks only.
struct BlockSource {
  CNumberReader& reader;
  int next() { return reader.nextNonBlank(); }
  void back(int c) {
    if (c != -1) reader.unread();
  }
  int readInt() { return reader.readInt(); }
  double readDouble() { return reader.readDouble(nullptr); }
  void readVector(COrvVector* out) { reader.readVector(out); }
  bool atEnd() { return reader.atEnd(); }
  // Plain point indexes (no marker) in a row, read at once.
  int readIntRun(int* out, int max) { return reader.readIntRun(out, max); }
};

// The index is zero-based: "point 12" is the thirteenth point of the list.
[[noreturn]] void itemFailed(const char* text, const char* kind, long long index) {
  throw CGeometryItemError(text, std::string(kind) + " " + std::to_string(index));
}

void message(IDocument* document, const char* text) {
  if (document) document->message(text);
}

COrvMgr* mgrOf(IDocument* document) { return document ? document->mgr() : nullptr; }

// Room for `count` more elements when the count is plausible. A count read
// from a file is trusted with at most kMaxUpFront elements before the data
// confirms it; beyond that the list grows by doubling as elements arrive.
template <class List>
void reserveFor(List& list, int count) {
  constexpr int kMaxUpFront = 1 << 16;
  if (count < 1 || count > CGeometryDBIO::kMaxPlausibleCount) return;
  if (count > kMaxUpFront) count = kMaxUpFront;
  int have = list.getNbObjects();
  // Keeps have + count within the int range; when it would not fit, nothing is reserved and the
  // list grows only as elements are appended.
  if (have > 2147483647 - count) return;
  list.reserve(have + count);
}

// A point line: three plain numbers.
bool quickPoint(CTokenWindow& line, COrvVector* point) {
  const unsigned char* at;
  int length;
  double mantissas[3], divisors[3], xyz[3];
  for (int k = 0; k < 3; ++k)
    if (!line.next(at, length) || !QuickToken::readDecimal(at, length, &mantissas[k], &divisors[k])) return false;
  QuickToken::divideThree(mantissas, divisors, xyz);
  // The caller's point is written only here, after all three tokens were accepted.
  point->x = xyz[0];
  point->y = xyz[1];
  point->z = xyz[2];
  return true;
}

// A polygon line of kind "p" or "o" with one short vertex list.
struct QuickPolygon {
  bool smoothed;
  int material;
  int count;
  COrvVertex vertices[kQuickVertices];
};

// Returns false at the first token it cannot take, leaving `line` and `polygon` partly advanced.
// The caller therefore passes a copy of its window and does not use the polygon after a failure.
bool quickPolygon(CTokenWindow& line, QuickPolygon* polygon) {
  const unsigned char* at;
  int length;
  if (!line.next(at, length) || length != 1 || (*at != 'p' && *at != 'o')) return false;
  polygon->smoothed = *at == 'o';
  if (!line.next(at, length) || !QuickToken::readInt(at, length, &polygon->material)) return false;
  if (!line.next(at, length) || !QuickToken::readInt(at, length, &polygon->count)) return false;
  const int count = polygon->count;
  // Zero vertices are accepted. A negative count, or one of 33 and more, is left to the general
  // loop, which raises the error or reads the long list.
  if (count < 0 || count > kQuickVertices) return false;
  for (int i = 0; i < count; ++i) {
    COrvVertex& vertex = polygon->vertices[i];
    // The same QuickPolygon serves one polygon after another, so the flags and u, v of the
    // previous one must be cleared.
    vertex = COrvVertex{};
    if (!line.next(at, length)) return false;
    // The markers are taken in the order I, then M: "I M 0.5 0.25 7" sets both flags, u to 0.5, v
    // to 0.25 and the point to 7.
    if (length == 1 && *at == 'I') {
      vertex.flags |= ORV_VERTEX_I;
      if (!line.next(at, length)) return false;
    }
    if (length == 1 && *at == 'M') {
      vertex.flags |= ORV_VERTEX_MAPPED;
      double u, v;
      if (!line.next(at, length) || !QuickToken::readDouble(at, length, &u)) return false;
      if (!line.next(at, length) || !QuickToken::readDouble(at, length, &v)) return false;
      vertex.u = static_cast<float>(u);
      vertex.v = static_cast<float>(v);
      if (!line.next(at, length)) return false;
    }
    if (!QuickToken::readInt(at, length, &vertex.point)) return false;
  }
  return true;
}

} // namespace

CGeometryDBIO::CGeometryDBIO(const CGeometryPlace& place) : mPlace(place) {
  // With a storage the lists may be null, because the reading and writing methods touch them only
  // when no storage is set.
  if (!mPlace.storage && (!mPlace.points || !mPlace.polygons)) raiseNullPointer("Geometry lists are NULL");
}

// Gives the polygon to read into. Without a storage it is already in the list before its text is
// read, so a failed read must be undone with dropPolygon(); with one, the caller's scratch polygon
// is cleared and used again.
inline CPolygon* CGeometryDBIO::polygonFor(CPolygon& scratch) {
  if (!mPlace.storage) return mPlace.polygons->append();
  scratch.reset();
  return &scratch;
}

// Removes the last polygon of the list, so it must be called before another is appended. With a
// storage there is nothing to undo: scratch is reset before its next use.
inline void CGeometryDBIO::dropPolygon() {
  if (!mPlace.storage) mPlace.polygons->removeObject(mPlace.polygons->getNbObjects() - 1);
}

// --- reading ---------------------------------------------------------------

void CGeometryDBIO::readPoints(CReader& reader) {
  int count = reader.readInt();
  // Only a message: the count is still used as it stands, and one below 1 reads no points.
  if (count < 1 || count > kMaxPlausibleCount) message(mPlace.document, kPointsCount);
  TextSource source{reader};
  readPointList(source, count, false);
}

// The integer must be consumed although its value is not used, or readPolygons would take it for
// its own count.
void CGeometryDBIO::readLines(CReader& reader) { reader.readInt(); }

void CGeometryDBIO::readPolygons(CReader& reader) {
  int count = reader.readInt();
  if (count < 1 || count > kMaxPlausibleCount) message(mPlace.document, kPolygonsCount);
  TextSource source{reader};
  readPolygonList(source, count, false);
}

void CGeometryDBIO::readPoints(CNumberReader& reader) {
  int count;
  try {
    count = reader.readInt();
  } catch (const std::exception& error) {
    // Rethrown so that the failure names the place, as later ones name the point or polygon.
    throw CGeometryItemError(error.what(), "the count");
  }
  if (count < 1 || count > kMaxPlausibleCount) message(mPlace.document, kPointsCount);
  BlockSource source{reader};
  readPointList(source, count, true);
}

void CGeometryDBIO::readPolygons(CNumberReader& reader) {
  int count;
  try {
    count = reader.readInt();
  } catch (const std::exception& error) {
    throw CGeometryItemError(error.what(), "the count");
  }
  // Only a count below 1 is implausible here (and read to the end).
  if (count <= 0) message(mPlace.document, kPolygonsCount);
  BlockSource source{reader};
  readPolygonList(source, count, true);
}

// In a data block (`block`), a plausible count is checked against the items
// present; an implausible one was reported and the items are read to the
// end of the block. In the database the count is taken as it is.
template <class Source>
void CGeometryDBIO::readPointList(Source& source, int count, bool block) {
  // A count of 0 in a block sets toEnd: `expected` becomes kMaxPlausibleCount, `limit` the largest
  // int, and the loop ends at atEnd() or with an exception.
  const bool toEnd = block && (count < 1 || count > kMaxPlausibleCount);
  const int expected = toEnd ? kMaxPlausibleCount : count;
  CProgressMeter meter(mPlace.document, CProgressMeter::kPointsBase, CProgressMeter::kSpan, CProgressMeter::kMax,
                       expected);
  COrvExtStorage* storage = mPlace.storage;
  COrvMgr* mgr = mgrOf(mPlace.document);
  if (storage)
    storage->beginPoints(mgr, count);
  else
    reserveFor(*mPlace.points, count);
  const bool quick = block && mPlace.quickLines;
  const int limit = toEnd ? 2147483647 : count;
  for (int i = 0; toEnd || i < count; ++i) {
    if constexpr (std::is_same<Source, BlockSource>::value) {
      if (quick) {
        // The result is the index of the first point not read. With 10 points counted, 10 plain
        // ones give 10 and end the loop; if the fifth has another form, 4 comes back, the code
        // below reads that point, and the quick way resumes at index 5.
        i = quickPoints(source.reader, i, limit, meter, expected);
        if (!toEnd && i >= count) break;
      }
    }
    if (block && source.atEnd()) {
      if (toEnd) break;
      itemFailed(kFewerPoints, "point", i);
    }
    // The largest int is refused as an index, since ++i would overflow after it.
    if (i == 2147483647) itemFailed(kMorePoints, "point", i);
    // When reading to the end, the items may outnumber `expected`; the meter is then held at that
    // value.
    meter.step(i < expected ? i : expected);
    COrvVector point{0.0, 0.0, 0.0};
    try {
      source.readVector(&point);
    } catch (const std::exception& error) {
      // Errors in the database pass on unchanged; those in a block are rethrown with the point's
      // index.
      if (!block) throw;
      itemFailed(error.what(), "point", i);
    }
    deliverPoint(point, i);
  }
  // With 4 points counted and 5 present, the fifth is noticed here, after the first four have been
  // delivered.
  if (block && !toEnd && !source.atEnd()) itemFailed(kMorePoints, "point", count);
  meter.finish();
}

void CGeometryDBIO::deliverPoint(COrvVector& point, int index) {
  if (COrvExtStorage* storage = mPlace.storage) {
    if (!storage->putPoint(mgrOf(mPlace.document), &point, index)) raiseError(kStorageCancel);
  } else {
    *static_cast<COrvVector*>(mPlace.points->append()) = point;
  }
}

template <class Source>
void CGeometryDBIO::readPolygonList(Source& source, int count, bool block) {
  // Unlike for points, a count above kMaxPlausibleCount is still checked against the items; only
  // one below 1 means reading to the end.
  const bool toEnd = block && count < 1;
  const int expected = toEnd ? kMaxPlausibleCount : count;
  CProgressMeter meter(mPlace.document, CProgressMeter::kPolygonsBase, CProgressMeter::kSpan, CProgressMeter::kMax,
                       expected);
  COrvExtStorage* storage = mPlace.storage;
  COrvMgr* mgr = mgrOf(mPlace.document);
  CPolygon scratch;  // outside any document, reused for every polygon given to the storage
  if (storage)
    storage->beginPolygons(mgr, count);
  else
    reserveFor(*mPlace.polygons, count);
  const bool quick = block && mPlace.quickLines;
  const int limit = toEnd ? 2147483647 : count;
  for (int i = 0; toEnd || i < count; ++i) {
    if constexpr (std::is_same<Source, BlockSource>::value) {
      if (quick) {
        i = quickPolygons(source.reader, i, limit, meter, expected, scratch);
        if (!toEnd && i >= count) break;
      }
    }
    if (block && source.atEnd()) {
      if (toEnd) break;
      itemFailed(kFewerPolygons, "polygon", i);
    }
    if (i == 2147483647) itemFailed(kMorePolygons, "polygon", i);
    meter.step(i < expected ? i : expected);
    CPolygon* polygon = polygonFor(scratch);
    try {
      readPolygon(source, *polygon);
    } catch (const std::exception& error) {
      // No half-read polygon stays.
      dropPolygon();
      if (!block) throw;
      itemFailed(error.what(), "polygon", i);
    } catch (...) {
      // Exceptions of other types keep their type, but the unfinished polygon must leave the list
      // for them too.
      dropPolygon();
      throw;
    }
    // Called outside the try block, so an exception thrown by the storage passes on without the
    // polygon's index.
    if (storage && !storage->putPolygon(mgr, &scratch, i)) raiseError(kStorageCancel);
  }
  if (block && !toEnd && !source.atEnd()) itemFailed(kMorePolygons, "polygon", count);
  meter.finish();
}

// Reads points from the reader's pending bytes, moving the reader only after a whole point was
// recognised. On return it stands before the first point not taken, so the general loop can read
// that one from its start.
int CGeometryDBIO::quickPoints(CNumberReader& reader, int index, int limit, CProgressMeter& meter, int expected) {
  COrvExtStorage* storage = mPlace.storage;
  COrvMgr* mgr = mgrOf(mPlace.document);
  CTokenWindow window(reader.pending(), reader.pendingEnd());
  while (index < limit) {
    // A trial copy: if the point is refused halfway, `window` still stands at its beginning.
    CTokenWindow line = window;
    COrvVector point;
    if (!quickPoint(line, &point)) break;
    meter.step(index < expected ? index : expected);
    reader.skipTo(line.after());
    // The quick parse gives the numbers as written; the reader's conversion has to be applied
    // before the point is stored.
    reader.convert(&point);
    if (storage) {
      if (!storage->putPoint(mgr, &point, index)) raiseError(kStorageCancel);
    } else {
      *static_cast<COrvVector*>(mPlace.points->append()) = point;
    }
    window = line;
    ++index;
  }
  return index;
}

// Works like quickPoints, for polygons with one short contour. The polygon is filled from the
// parsed record in one step, and if that throws it is dropped and the failure carries its index.
int CGeometryDBIO::quickPolygons(CNumberReader& reader, int index, int limit, CProgressMeter& meter, int expected,
                                 CPolygon& scratch) {
  COrvExtStorage* storage = mPlace.storage;
  COrvMgr* mgr = mgrOf(mPlace.document);
  CTokenWindow window(reader.pending(), reader.pendingEnd());
  QuickPolygon read;
  while (index < limit) {
    CTokenWindow line = window;
    if (!quickPolygon(line, &read)) break;
    meter.step(index < expected ? index : expected);
    CPolygon* polygon = polygonFor(scratch);
    try {
      if (read.smoothed) polygon->setSmoothed(true);
      polygon->storePropertyIndex(read.material);
      CVertexList& vertices = polygon->vertices();
      if (read.count > vertices.capacity()) vertices.reserve(read.count);
      vertices.appendRecords(read.vertices, read.count);
    } catch (const std::exception& error) {
      dropPolygon();
      itemFailed(error.what(), "polygon", index);
    }
    // Moved only after the polygon was filled: when filling fails, the reader still stands before
    // it.
    reader.skipTo(line.after());
    if (storage && !storage->putPolygon(mgr, &scratch, index)) raiseError(kStorageCancel);
    window = line;
    ++index;
  }
  return index;
}

// Checks a list already read against the numbers of points and materials, and throws at the first
// polygon that has an index out of range. With a pointCount of 8 the indexes 0 to 7 pass. A
// negative materialCount turns the material check off; the points are checked regardless.
void CGeometryDBIO::checkIndexes(CPolygonList& polygons, int pointCount, int materialCount) {
  const int count = polygons.getNbObjects();
  for (int i = 0; i < count; ++i) {
    CPolygon* polygon = polygons.getObject(i);
    if (!polygon) continue;
    int material = polygon->getPropertyIndex();
    if (materialCount >= 0 && (material < 0 || material >= materialCount)) itemFailed(kBadMaterial, "polygon", i);
    auto pointsInRange = [pointCount](CVertexList& vertices) {
      const COrvVertex* vertex = vertices.data();
      // Counting down from the list's size means data() is not dereferenced for an empty list.
      for (int v = vertices.getNbObjects(); v > 0; --v, ++vertex)
        if (vertex->point < 0 || vertex->point >= pointCount) return false;
      return true;
    };
    bool inRange = pointsInRange(polygon->vertices());
    // Asking for the hole list would create one for every polygon without holes.
    for (int h = 0; inRange && h < polygon->holeCount(); ++h)
      inRange = pointsInRange(polygon->holes().getObject(h)->vertices());
    if (!inRange) itemFailed(kBadPoint, "polygon", i);
  }
}

template <class Source>
void CGeometryDBIO::readPolygon(Source& source, CPolygon& polygon) {
  int kind = source.next();
  if (kind == -1) raiseError(kReadPolygon);
  // An unknown letter is only reported; the polygon is then read like a "p", with one contour.
  if (kind != 'p' && kind != 'o' && kind != 'h') message(mPlace.document, kUnknownKind);
  if (kind == 'o') polygon.setSmoothed(true);
  polygon.storePropertyIndex(source.readInt());
  // The number of contours includes the outline: "h 5 3" means material 5, the outline and two
  // holes.
  int contours = kind == 'h' ? source.readInt() : 1;
  if (contours < 1) raiseError(kBadContourCount);
  readVertexList(source, polygon.vertices());
  // For a single contour this loop does not run, so holes() is not called and no hole list is
  // created.
  for (int hole = 1; hole < contours; ++hole) readVertexList(source, polygon.holes().append()->vertices());
}

template <class Source>
void CGeometryDBIO::readVertexList(Source& source, CVertexList& vertices) {
  int count = source.readInt();
  if (count < 0) raiseError(kBadVertexCount);
  // One allocation for the usual contour; a long one grows as it is read.
  if (count > vertices.capacity() && count <= kVertexReserveLimit) vertices.reserve(count);
  constexpr int kRun = 16;
  int run[kRun];
  // A count of 20 from plain indexes is read as runs of 16 and 4. If the first run gives only 5,
  // those are appended, the sixth vertex is read with its markers below, and the next run again
  // asks for up to 14.
  for (int i = 0; i < count;) {
    // Vertices without markers in a row, read at once; a vertex with a
    // marker (or one not lying in the reader's buffer) is read below.
    int wanted = count - i < kRun ? count - i : kRun;
    int plain = source.readIntRun(run, wanted);
    for (int k = 0; k < plain; ++k) vertices.append()->point = run[k];
    i += plain;
    // Past this line plain < wanted, so i is still below count and one more vertex is due.
    if (plain == wanted) continue;
    COrvVertex* vertex = vertices.append();
    int c = source.next();
    if (c == 'I') {
      vertex->flags |= ORV_VERTEX_I;
      c = source.next();
    }
    if (c == 'M') {
      vertex->flags |= ORV_VERTEX_MAPPED;
      vertex->u = static_cast<float>(source.readDouble());
      vertex->v = static_cast<float>(source.readDouble());
      c = source.next();
    }
    // The character at hand is the first of the point index. Without giving it back, "12" would be
    // read as 2.
    source.back(c);
    vertex->point = source.readInt();
    ++i;
  }
}

// --- writing ---------------------------------------------------------------

void CGeometryDBIO::writePoints(CWriter& writer) {
  if (COrvExtStorage* storage = mPlace.storage) {
    COrvMgr* mgr = mgrOf(mPlace.document);
    int count = storage->getPointCount(mgr);
    // A negative count from the storage is written as 0, and no point is asked for.
    if (count < 0) count = 0;
    CProgressMeter meter(mPlace.document, CProgressMeter::kPointsBase, CProgressMeter::kSpan, CProgressMeter::kMax,
                         count);
    CTextBatch text(writer);
    // The storage form puts a line break before the count and before each point, the list form
    // below puts one after each. For two points both give the count and two lines; only the
    // leading line break differs.
    text.append("\n", 1);
    text.appendInt(count);
    for (int i = 0; i < count; ++i) {
      meter.step(i);
      COrvVector point{0.0, 0.0, 0.0};
      if (!storage->getPoint(mgr, &point, i)) raiseError(kStorageCancel);
      text.append("\n", 1);
      text.appendVector(&point);
    }
    text.append("\n", 1);
    text.flush();
    meter.finish();
    return;
  }
  CPointList& points = *mPlace.points;
  int count = points.getNbObjects();
  CProgressMeter meter(mPlace.document, CProgressMeter::kPointsBase, CProgressMeter::kSpan, CProgressMeter::kMax,
                       count);
  CTextBatch text(writer);
  text.appendInt(count);
  text.append("\n", 1);
  for (int i = 0; i < count; ++i) {
    meter.step(i);
    text.appendVector(points.getObject(i));
    text.append("\n", 1);
  }
  text.flush();
  meter.finish();
}

void CGeometryDBIO::writePolygons(CWriter& writer) {
  COrvExtStorage* storage = mPlace.storage;
  COrvMgr* mgr = mgrOf(mPlace.document);
  int count = storage ? storage->getPolygonCount(mgr) : mPlace.polygons->getNbObjects();
  if (count < 0) count = 0;
  // Point indexes are checked only against the document's own points.
  int pointCount = storage ? -1 : mPlace.points->getNbObjects();
  CProgressMeter meter(mPlace.document, CProgressMeter::kPolygonsBase, CProgressMeter::kSpan, CProgressMeter::kMax,
                       count);
  CTextBatch text(writer);
  text.appendInt(count);
  text.append("\n", 1);
  CPolygon scratch;
  for (int i = 0; i < count; ++i) {
    meter.step(i);
    CPolygon* polygon;
    if (storage) {
      // The scratch polygon must be emptied each time, or vertices and holes of the previous one
      // could remain in it.
      scratch.reset();
      if (!storage->getPolygon(mgr, &scratch, i)) raiseError(kStorageCancel);
      polygon = &scratch;
    } else {
      polygon = mPlace.polygons->getObject(i);
      if (!polygon) raiseError(kWritePolygon);
    }
    // False comes back only for a material index out of range, and writePolygon has already sent
    // its message by then.
    if (!writePolygon(text, *polygon, pointCount)) raiseError(storage ? kStorageWritePolygon : kWritePolygon);
  }
  text.append("\n", 1);
  text.flush();
  meter.finish();
}

bool CGeometryDBIO::writePolygon(CTextBatch& text, CPolygon& polygon, int pointCount) {
  int material = polygon.getPropertyIndex();
  // Checked before any text is added, so a refused polygon leaves nothing of itself in the batch.
  if (material < 0 || material >= mPlace.materialCount) {
    message(mPlace.document, kBadMaterial);
    return false;
  }
  int holeCount = polygon.holeCount();
  bool smoothed = polygon.getSmoothed();
  // One letter carries the kind and "h" takes precedence over "o", so the smoothing of a holed
  // polygon is not written.
  if (holeCount > 0 && smoothed) message(mPlace.document, kHoledSmoothed);
  // Each of the three strings is a line break, a letter and a tab, hence the length of 3.
  text.append(holeCount > 0 ? "\nh\t" : smoothed ? "\no\t" : "\np\t", 3);
  text.appendInt(material);
  // The outline is counted too, as readPolygon expects: two holes are written as 3.
  if (holeCount > 0) text.appendInt(holeCount + 1);
  writeVertexList(text, polygon.vertices(), pointCount);
  for (int h = 0; h < holeCount; ++h) writeVertexList(text, polygon.holes().getObject(h)->vertices(), pointCount);
  return true;
}

void CGeometryDBIO::writeVertexList(CTextBatch& text, CVertexList& vertices, int pointCount) {
  int count = vertices.getNbObjects();
  text.appendInt(count);
  const COrvVertex* vertex = vertices.data();
  for (int i = 0; i < count; ++i, ++vertex) {
    // A point index out of range is reported for each such vertex but still written. A pointCount
    // of -1, used with a storage, skips the check.
    if (pointCount >= 0 && (vertex->point < 0 || vertex->point >= pointCount)) message(mPlace.document, kBadPoint);
    // One piece per vertex: the longest, "I M u v point ", is far below kMaxPiece.
    char* at = text.reserve();
    // n is the offset of the next free character: each format call returns the length it wrote,
    // and commit() takes the total.
    int n = 0;
    if (vertex->flags & ORV_VERTEX_I) {
      std::memcpy(at, "I ", 2);
      n = 2;
    }
    if (vertex->flags & ORV_VERTEX_MAPPED) {
      std::memcpy(at + n, "M ", 2);
      n += 2;
      n += CWriter::formatDouble(vertex->u, at + n);
      n += CWriter::formatDouble(vertex->v, at + n);
    }
    n += CWriter::formatInt(vertex->point, at + n);
    text.commit(n);
  }
}

} // namespace TdOrv
