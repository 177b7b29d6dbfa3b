// Progress of a long point or polygon pass: looks at the clock at most every
// 100 items and reports at most every 100 ms; the document's progress raises
// "Operation cancelled" when the client answers false.
#pragma once
#include "IDocument.h"

namespace TdOrv {

class CProgressMeter {
public:
  // Points use base 0, polygons base 1000; both span 1000 of a maximum of 2000.
  CProgressMeter(IDocument* document, int base, int span, int max, int count);
  void step(int index) {
    if (index >= mNextIndex) stepAt(index);
  }
  // The final report for the full count, again only after 100 ms.
  void finish();

  static constexpr int kPointsBase = 0;
  static constexpr int kPolygonsBase = 1000;
  static constexpr int kSpan = 1000;
  static constexpr int kMax = 2000;

private:
  void stepAt(int index);
  void reportAt(int index);

  IDocument* mDocument;
  long long mLastReport;
  int mBase;
  int mSpan;
  int mMax;
  int mCount;
  int mNextIndex;
};

} // namespace TdOrv
