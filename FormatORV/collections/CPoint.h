// A point of the document's point list: three doubles, zero when new.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

struct CPoint : COrvVector {
  CPoint() : COrvVector{0.0, 0.0, 0.0} {}
};

} // namespace TdOrv
