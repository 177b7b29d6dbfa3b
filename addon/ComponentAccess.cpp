/*
 * Both ends of the scope go through set(), and a constructor that raises resets the switch itself,
 * because its destructor will not run.
 */
#include "ComponentAccess.h"

#include "ACAPinc.h"
#include "GSException.h"

namespace VEL {

ComponentAccess::ComponentAccess(bool raiseOnFailure) {
  if (set(1) != NoError && raiseOnFailure) {
    set(0);
    throw GS::GeneralException();
  }
}

ComponentAccess::~ComponentAccess() { set(0); }

GSErrCode ComponentAccess::set(Int32 on) { return ACAPI_Environment(APIEnv_3DAccessID, &on); }

} // namespace VEL
