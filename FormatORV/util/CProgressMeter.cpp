/*
 * Turns item indexes into throttled progress reports: an index gate spares the clock, then a time
 * gate spares the document.
 */
#include "CProgressMeter.h"

#include "OrvPlatform.h"

namespace TdOrv {
namespace {
constexpr long long kTicksBetweenReports = 100;
constexpr int kItemsBetweenLooks = 100;
} // namespace

CProgressMeter::CProgressMeter(IDocument* document, int base, int span, int max, int count)
    : mDocument(document),
      mLastReport(0),  // the first look at the clock always reports
      mBase(base),
      mSpan(span),
      mMax(max),
      mCount(count < 1 ? 1 : count),
      mNextIndex(0) {}

void CProgressMeter::reportAt(int index) {
  if (!mDocument) return;
  long long now = Platform::clockMilliseconds();
  if (now - mLastReport <= kTicksBetweenReports) return;
  // Double keeps span times index from overflowing int; base 1000, span 1000, index 50 of 200
  // gives 1250.
  int value = mBase + static_cast<int>(static_cast<double>(mSpan) * index / mCount);
  mLastReport = now;
  mDocument->progress(value, mMax);
}

void CProgressMeter::stepAt(int index) {
  reportAt(index);
  mNextIndex = index + kItemsBetweenLooks;
  // With 250 items the look after 200 falls due at 250, not 300.
  if (mNextIndex > mCount) mNextIndex = mCount;
}

void CProgressMeter::finish() { reportAt(mCount); }

} // namespace TdOrv
