// The sun record of legacy options files: the sun's time and place, the sun
// study's rendering settings and its frequencies, as the older formats kept
// them. Converted into heliodon 0 and the sun-study options after a whole
// legacy scene has been read.
#pragma once
#include "CAnimRenderingOpt.h"
#include "CPlace.h"
#include "CTime.h"

namespace TdOrv {

class CHeliodon;
class CHeliodonOpt;

class COldHeliodonOpt : public CAnimRenderingOpt, public CTime, public CPlace {
public:
  explicit COldHeliodonOpt(IDocument* document);

  // The place's daylight flag is the record's own.
  bool getDaylight() const override { return mDaylight; }
  void setDaylight(bool daylight) override { mDaylight = daylight; }

  // Heliodon 0 and the sun-study options from this record.
  void convertInto(CHeliodon& heliodon, CHeliodonOpt& study) const;

  double sunshine = 0.5;
  double northAngle = 0.0;
  bool active = false;
  bool yearly = false;
  bool oneImage = false;
  bool olderLayout = false;
  int olderValues[6] = {0, 0, 0, 0, 0, 0};
  int olderAfterFrameRate[2] = {6, 5};
  double filmFrameRate = 25.0;
  int xHours = 1;
  int xMinutes = 15;
  int xDays = 1;
  int xMonths = 1;
  int yearlyFrequencyType = 0;  // 0 days, 1 months, 2 frame rate
  int dailyFrequencyType = 0;   // 0 minutes, 1 hours, 2 frame rate
  int imageDuration = 6;
  int imageCount = 0;
  int startMonth = 1;
  int endMonth = 12;
  int startDay = 1;
  int endDay = 31;
  int startMinutes = 600;
  int endMinutes = 900;

private:
  bool mDaylight = true;
};

} // namespace TdOrv
