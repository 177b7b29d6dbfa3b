/*
 * Remembers the current database before making the floor plan current, and the destructor restores
 * it. When either call fails the constructor throws, so no destructor runs and nothing is switched
 * back.
 */
#include "DatabaseSwitch.h"

#include "ACAPinc.h"
#include "GSException.h"

namespace VEL {

DatabaseSwitch::DatabaseSwitch() {
  if (ACAPI_Environment(APIEnv_GetDatabaseID, &mRemembered) != NoError) throw GS::GeneralException();
  API_DatabaseInfo floorPlan{};
  floorPlan.typeID = APIWind_FloorPlan;
  if (ACAPI_Environment(APIEnv_ChangeDatabaseID, &floorPlan) != NoError) throw GS::GeneralException();
}

DatabaseSwitch::~DatabaseSwitch() { ACAPI_Environment(APIEnv_ChangeDatabaseID, &mRemembered); }

} // namespace VEL
