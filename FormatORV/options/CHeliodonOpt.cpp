/*
 * Sets up the options of a sun study and copies them between records. The rendering and
 * compression values sit in the base class, the frequency, duration, times and range flag here, so
 * a copy handles both parts.
 */
#include "CHeliodonOpt.h"

#include "CRadiosityControl.h"

namespace TdOrv {

CHeliodonOpt::CHeliodonOpt(IDocument* document)
    : TViewOpt(document, 320, 200, 2, 6, kCodecRaw), mStartTime(1, 1, 10, 0), mEndTime(12, 31, 15, 0) {
  // Changes what the base constructor has just built: the output type goes from 2 to 7, the frame
  // rate from 0 to 25.
  setUpMovie();
}

void CHeliodonOpt::setFrequencyValue(double value) { mFrequencyValue = truncateToInt(value); }

static void copyTime(CTime& target, const CTime& source) {
  target.setMonth(source.getMonth());
  target.setDay(source.getDay());
  target.setHour(source.getHour());
  target.setMinute(source.getMinute());
  target.setYear(source.getYear());
}

void CHeliodonOpt::copyFrom(const CHeliodonOpt& other) {
  if (&other == this) return;
  copyOptionsFrom(other);
  mFrequencyType = other.mFrequencyType;
  mFrequencyUnit = other.mFrequencyUnit;
  mFrequencyValue = other.mFrequencyValue;
  mMovieDuration = other.mMovieDuration;
  copyTime(mStartTime, other.mStartTime);
  copyTime(mEndTime, other.mEndTime);
  mAllRange = other.mAllRange;
}

} // namespace TdOrv
