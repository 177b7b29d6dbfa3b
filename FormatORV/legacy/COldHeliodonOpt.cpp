/*
 * Supplies the starting values of the legacy sun record and carries a filled record over into a
 * heliodon and the sun-study options. The constructor's values hold until something overwrites
 * them, and convertInto only reads the record, so it belongs after the last change to it. Time and
 * place go to the heliodon, while ranges and frequencies go to the study. The inherited rendering
 * and compression options are copied into the study's own.
 */
#include "COldHeliodonOpt.h"

#include "CHeliodon.h"
#include "CHeliodonOpt.h"

namespace TdOrv {

COldHeliodonOpt::COldHeliodonOpt(IDocument* document)
    : CAnimRenderingOpt(document), CTime(1, 15, 12, 0), CPlace(140, 2932, 60, true) {
  rendering().setWidth(375);
  rendering().setHeight(500);
  rendering().setURL("file:///C|/Heliodon");
}

namespace {

// The four numbers are plain ints in the order month, day, hour, minute, so the compiler won't
// notice two that are swapped.
void setTime(COrvTime* time, int month, int day, int hour, int minute) {
  time->setMonth(month);
  time->setDay(day);
  time->setHour(hour);
  time->setMinute(minute);
}

} // namespace

void COldHeliodonOpt::convertInto(CHeliodon& heliodon, CHeliodonOpt& study) const {
  heliodon.setSunshine(sunshine);
  heliodon.setNorthAngle(northAngle);
  // Only the older layout says whether the sun is on; otherwise heliodon 0
  // keeps what the database's sun light gave it.
  if (olderLayout) heliodon.setActive(active);
  COrvPlace* place = heliodon.getPlace();
  place->setLongitude(getLongitude());
  place->setLatitude(getLatitude());
  place->setTimeZone(getTimeZone());
  place->setDaylight(mDaylight);
  setTime(heliodon.getTime(), getMonth(), getDay(), getHour(), getMinute());

  // Written for both layouts. With the older layout, the study's other range, frequency and
  // duration values stay as they were.
  study.setAllRange(false);
  if (!olderLayout) {
    // Shared by the yearly and daily branches: a single image is type 0, whatever the frequency
    // fields hold.
    auto oneImageStudy = [&study] {
      study.setFrequencyType(0);
      study.setFrequencyUnit(0);
      study.setFrequencyValue(1);
    };
    if (yearly) {
      if (oneImage) {
        oneImageStudy();
      } else {
        study.setFrequencyType(2);
        // Each case pairs a unit code with the field that counts in it: yearlyFrequencyType 1 with
        // xMonths 3 gives unit 4, value 3. An unknown type leaves unit and value unchanged.
        switch (yearlyFrequencyType) {
          case 0: study.setFrequencyUnit(3), study.setFrequencyValue(xDays); break;
          case 1: study.setFrequencyUnit(4), study.setFrequencyValue(xMonths); break;
          case 2: study.setFrequencyUnit(0), study.setFrequencyValue(filmFrameRate); break;
          default: break;
        }
      }
      // A yearly study runs over dates, so both ends get the record's own time of day.
      setTime(study.getStartTime(), startMonth, startDay, getHour(), getMinute());
      setTime(study.getEndTime(), endMonth, endDay, getHour(), getMinute());
    } else {
      if (oneImage) {
        oneImageStudy();
      } else {
        study.setFrequencyType(1);
        switch (dailyFrequencyType) {
          case 0: study.setFrequencyUnit(1), study.setFrequencyValue(xMinutes); break;
          case 1: study.setFrequencyUnit(2), study.setFrequencyValue(xHours); break;
          case 2: study.setFrequencyUnit(0), study.setFrequencyValue(filmFrameRate); break;
          default: break;
        }
      }
      // A daily study stays on the record's date, and its limits count minutes from midnight: the
      // default 600 becomes 10:00, and 925 would become 15:25.
      setTime(study.getStartTime(), getMonth(), getDay(), startMinutes / 60, startMinutes % 60);
      setTime(study.getEndTime(), getMonth(), getDay(), endMinutes / 60, endMinutes % 60);
    }
    // Keeps a zero, tiny or negative frame rate out of the division: 250 images at 25.0 last 10,
    // at rate 0 they count as 250.
    double rate = filmFrameRate > 0.00001 ? filmFrameRate : 1.0;
    study.setMovieDuration(imageCount / rate);
  }

  // From here on both layouts are treated alike.
  const CRenderingOpt& from = rendering();
  COrvRenderingOpt* to = study.getRenderingOpt();
  to->setRaytracing(from.getRaytracing());
  to->setShadow(from.getShadow());
  to->setTransparency(from.getTransparency());
  to->setAlpha(from.getAlpha());
  to->setNbReflection(from.getNbReflection());
  to->setNbRefraction(from.getNbRefraction());
  to->setHeight(from.getHeight());
  to->setWidth(from.getWidth());
  to->setURL(from.getURL());
  to->setOutputType(from.getOutputType());
  to->setAntialias(from.getAntialias());
  to->setRenderAll(from.getRenderAll());
  to->setRenderFirst(from.getRenderFirst());
  to->setRenderLast(from.getRenderLast());
  const CCompressionOpt& packing = compression();
  COrvCompressionOpt* target = study.getCompressionOpt();
  target->setCodec(packing.getCodec());
  target->setDepth(packing.getDepth());
  target->setSpacialQuality(packing.getSpacialQuality());
  target->setTemporalQuality(packing.getTemporalQuality());
  target->setFrameRate(packing.getFrameRate());
  target->setKeyFrameRate(packing.getKeyFrameRate());
}

} // namespace TdOrv
