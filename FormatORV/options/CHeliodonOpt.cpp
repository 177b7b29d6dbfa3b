/*
 * Stores, copies and serialises the settings of a sun study on top of the shared view options.
 * Writing and reading both handle the view options first, then the sun-study settings in one
 * common order, labels as attributes and the rest as child elements of "Options". Reading goes
 * through the setters, except for the two times, which are filled in place.
 */
#include "CHeliodonOpt.h"

#include "CRadiosityControl.h"
#include "ViewOptSchema.h"

#include <exception>

namespace TdOrv {

CHeliodonOpt::CHeliodonOpt(IDocument* document)
    : TViewOpt(document, 320, 200, 2, 6, kCodecRaw), mStartTime(1, 1, 10, 0), mEndTime(12, 31, 15, 0) {
  setUpMovie();
}

// A value of 2.9 is held as 2 and later written as "2.000000".
void CHeliodonOpt::setFrequencyValue(double value) { mFrequencyValue = truncateToInt(value); }

static void copyTime(CTime& target, const CTime& source) {
  target.setMonth(source.getMonth());
  target.setDay(source.getDay());
  target.setHour(source.getHour());
  target.setMinute(source.getMinute());
  target.setYear(source.getYear());
}

TandrelXML::XIXMLElement* CHeliodonOpt::writeXML(CXMLCursor parent) const {
  CXMLCursor options = parent.at(putViewOptions(parent, *this));
  options.putLabel("Frequency.Type", mFrequencyType, Labels::kFrequencyType);
  options.putLabel("Frequency.Unit", mFrequencyUnit, Labels::kFrequencyUnit);
  options.putDouble("Frequency.Value", mFrequencyValue);
  options.putDouble("Movie.Duration", mMovieDuration);
  options.putTime("Start.Time", mStartTime);
  options.putTime("End.Time", mEndTime);
  options.putBool("All.Range", mAllRange);
  return options.element();
}

void CHeliodonOpt::readXML(const CXMLCursor& parent) {
  // Stands outside the try block, so an error raised here reaches the caller before any sun-study
  // setting changes.
  readViewOptions(parent, *this);
  try {
    CXMLCursor options = parent.at(parent.require("Options"));
    setFrequencyType(options.getLabel("Frequency.Type", Labels::kFrequencyType));
    // If this label is missing, the type just read stays and the settings below keep their former
    // values.
    setFrequencyUnit(options.getLabel("Frequency.Unit", Labels::kFrequencyUnit));
    setFrequencyValue(options.getDouble("Frequency.Value"));
    setMovieDuration(options.getDouble("Movie.Duration"));
    options.getTime("Start.Time", mStartTime);
    options.getTime("End.Time", mEndTime);
    // Absence of the element means false here, not an error.
    setAllRange(options.getBool("All.Range"));
  } catch (const std::exception&) {
    // Older documents lack some of the settings; the others stay.
  }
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
