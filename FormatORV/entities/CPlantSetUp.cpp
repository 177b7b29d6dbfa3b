/*
 * Gives a new set-up a fresh identifier; copying replaces it with the other's.
 */
#include "CPlantSetUp.h"

#include "OrvUUID.h"

namespace TdOrv {

CPlantSetUp::CPlantSetUp(CBaseObjectMgr*) : mId(newUUID()) {}

void CPlantSetUp::copyFrom(const CPlantSetUp& other) {
  if (&other == this) return;
  mStartTime = other.mStartTime;
  mEndTime = other.mEndTime;
  mColor = other.mColor;
  mId = other.mId;
}

} // namespace TdOrv
