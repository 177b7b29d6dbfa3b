// Implemented by the client: keeps the geometry outside the document.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class COrvMgr;
class COrvPolygon;

class COrvExtStorage {
public:
  virtual void beginPoints(COrvMgr* document, int count) = 0;
  // Point `index` in file order, in the client's axis convention; false cancels.
  virtual bool putPoint(COrvMgr* document, const COrvVector* point, int index) = 0;
  virtual void beginPolygons(COrvMgr* document, int count) = 0;
  // The polygon belongs to the library and is reused; copy it to keep it. False cancels.
  virtual bool putPolygon(COrvMgr* document, COrvPolygon* polygon, int index) = 0;
  virtual int getPointCount(COrvMgr* document) = 0;
  virtual bool getPoint(COrvMgr* document, COrvVector* out, int index) = 0;
  virtual int getPolygonCount(COrvMgr* document) = 0;
  // Fills a library-owned scratch polygon, reset before each call. False cancels.
  virtual bool getPolygon(COrvMgr* document, COrvPolygon* out, int index) = 0;
  virtual ~COrvExtStorage() {}
};

} // namespace TdOrv
