// Switches the host to the floor plan's database for a scope and back to the
// database that was current when the scope ends.
#pragma once
#include "APIdefs_Environment.h"

namespace VEL {

class DatabaseSwitch {
public:
  // GS::GeneralException when the current database cannot be read or the
  // floor plan cannot be made current.
  DatabaseSwitch();
  ~DatabaseSwitch();
  DatabaseSwitch(const DatabaseSwitch&) = delete;
  DatabaseSwitch& operator=(const DatabaseSwitch&) = delete;

private:
  API_DatabaseInfo mRemembered{};
};

} // namespace VEL
