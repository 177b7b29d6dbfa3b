// The options of sun studies: a movie of 320 x 200 (2 reflections,
// 6 refractions, uncompressed QuickTime, 25 frames a second) showing the sun
// daily, one image a minute, from 1 January 10:00 to 31 December 15:00 over
// 15 seconds.
#pragma once
#include "CTime.h"
#include "COrvHeliodonOpt.h"
#include "CXMLCursor.h"
#include "TViewOpt.h"

namespace TdOrv {

class CHeliodonOpt : public TViewOpt<COrvHeliodonOpt> {
public:
  explicit CHeliodonOpt(IDocument* document);

  int getFrequencyType() const override { return mFrequencyType; }
  void setFrequencyType(int type) override { mFrequencyType = type; }
  int getFrequencyUnit() const override { return mFrequencyUnit; }
  void setFrequencyUnit(int unit) override { mFrequencyUnit = unit; }
  double getFrequencyValue() const override { return mFrequencyValue; }
  // Drops the fraction (toward zero), held within the range of int.
  void setFrequencyValue(double value) override;
  double getMovieDuration() const override { return mMovieDuration; }
  void setMovieDuration(double duration) override { mMovieDuration = duration; }
  COrvTime* getStartTime() override { return &mStartTime; }
  const COrvTime* getStartTime() const override { return &mStartTime; }
  COrvTime* getEndTime() override { return &mEndTime; }
  const COrvTime* getEndTime() const override { return &mEndTime; }
  bool getAllRange() const override { return mAllRange; }
  void setAllRange(bool all) override { mAllRange = all; }

  // Writes the view options into "Options" (get-or-create) under the cursor's
  // element, then the sun-study settings on and under that element; raises
  // on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads the view options from the "Options" element under the cursor's
  // element, then the sun-study settings; a failure among these is
  // swallowed, the settings read before it kept.
  void readXML(const CXMLCursor& parent);

  // Takes every value of the other sun-study options; the document stays.
  void copyFrom(const CHeliodonOpt& other);

private:
  int mFrequencyType = 1;
  int mFrequencyUnit = 1;
  int mFrequencyValue = 0;
  double mMovieDuration = 15.0;
  CTime mStartTime;
  CTime mEndTime;
  bool mAllRange = false;
};

} // namespace TdOrv
