// A point of the document's point list: three doubles, zero when new.
#pragma once
#include "OrvTypes.h"
#include "TRapideMgr.h"

namespace TdOrv {

struct CPoint : COrvVector {
  CPoint() : COrvVector{0.0, 0.0, 0.0} {}
};

// The document's point list.
using CPointList = TRapideMgr<CPoint, COrvVector, IDocument, CPooledStorage>;

} // namespace TdOrv
