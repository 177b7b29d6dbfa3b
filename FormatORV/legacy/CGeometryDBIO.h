// The point and polygon sections of the geometry database, which are also the
// payloads of the "Points" and "Polygons" data blocks of native documents.
//
//   points    count, then x y z per point
//   polygons  count, then per polygon: kind ("p" plain, "o" smoothed, "h" with
//             holes), material index, for "h" the number of contours, then the
//             outer vertex list and one list per hole
//   vertices  count, then per vertex: ["I"] ["M" u v] point index
//
// Read points and polygons go to the external storage when there is one,
// otherwise they are appended to the given lists; written ones come from the
// same places.
#pragma once
#include <stdexcept>
#include <string>

#include "CPoint.h"
#include "CPolygon.h"
#include "TRapideMgr.h"

namespace TdOrv {

class COrvExtStorage;
class CNumberReader;
class CProgressMeter;
class CReader;
class CTextBatch;
class CWriter;
class IDocument;

// A data block that cannot be read, with the item where it failed
// ("point 8", "polygon 0"); what() is the reader's own text.
class CGeometryItemError : public std::runtime_error {
public:
  CGeometryItemError(const std::string& text, std::string item) : std::runtime_error(text), mItem(std::move(item)) {}
  const std::string& item() const { return mItem; }

private:
  std::string mItem;
};

struct CGeometryPlace {
  IDocument* document = nullptr;     // reports, progress, read conversion
  CPointList* points = nullptr;      // used without storage
  CPolygonList* polygons = nullptr;  // used without storage
  COrvExtStorage* storage = nullptr; // null: the lists above
  int materialCount = 0;             // for the material check of written polygons
  // Plain point and polygon lines of data blocks are read several numbers
  // at once; false leaves every item to the number reader's general way
  // (which reads them alike).
  bool quickLines = true;
};

class CGeometryDBIO {
public:
  explicit CGeometryDBIO(const CGeometryPlace& place);

  // Database sections, through the token reader ("#" comments allowed).
  void readPoints(CReader& reader);
  void readLines(CReader& reader);  // one integer, ignored
  void readPolygons(CReader& reader);

  // "Points" and "Polygons" data blocks, through the buffered number reader.
  // A plausible count must match the items in the block exactly; an
  // implausible one is only reported, and every item present is read.
  // Failures are CGeometryItemError.
  void readPoints(CNumberReader& reader);
  void readPolygons(CNumberReader& reader);

  // The first vertex or polygon of the lists whose point or material index
  // lies outside the collections; raises CGeometryItemError for the
  // "Polygons" block ("Polygon: invalid point index." or
  // "Polygon: invalid property index"). A materialCount below 0 leaves the
  // material indexes unchecked.
  static void checkIndexes(CPolygonList& polygons, int pointCount, int materialCount);

  // The data-block payloads.
  void writePoints(CWriter& writer);
  void writePolygons(CWriter& writer);

  // Counts beyond this are reported as implausible.
  static constexpr int kMaxPlausibleCount = 9999999;

private:
  template <class Source>
  void readPointList(Source& source, int count, bool block);
  template <class Source>
  void readPolygonList(Source& source, int count, bool block);
  template <class Source>
  void readPolygon(Source& source, CPolygon& polygon);
  template <class Source>
  void readVertexList(Source& source, CVertexList& vertices);
  void deliverPoint(COrvVector& point, int index);
  // Plain lines lying in the reader's buffer, read in a row from item `index`
  // on and below `limit`, each as the general loop reads it; the index of the
  // first item left to the general loop.
  // The polygon an item is read into: the reset scratch polygon for an
  // external storage, else a new one at the end of the list.
  CPolygon* polygonFor(CPolygon& scratch);
  // Takes back the polygon of an item that failed.
  void dropPolygon();
  int quickPoints(CNumberReader& reader, int index, int limit, CProgressMeter& meter, int expected);
  int quickPolygons(CNumberReader& reader, int index, int limit, CProgressMeter& meter, int expected,
                    CPolygon& scratch);

  // False (after reporting why) when the polygon cannot be written.
  bool writePolygon(CTextBatch& text, CPolygon& polygon, int pointCount);
  void writeVertexList(CTextBatch& text, CVertexList& vertices, int pointCount);

  CGeometryPlace mPlace;
};

} // namespace TdOrv
