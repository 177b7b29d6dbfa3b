/*
 * Builds a place record by storing the four given values unchanged.
 */
#include "CPlace.h"

namespace TdOrv {

CPlace::CPlace(int longitude, int latitude, int timeZone, bool daylight)
    : mLongitude(longitude), mLatitude(latitude), mTimeZone(timeZone), mDaylight(daylight) {}

} // namespace TdOrv
