/*
 * Asks the host only for what the given source kind needs. A normal return means the export may go
 * on; refusals and failed queries leave by exception.
 */
#include "SourceCheck.h"
#include "SaveFailure.h"

#include "ACAPinc.h"
#include "AddonResources.h"
#include "Cancel.h"
#include "GSException.h"

namespace VEL {

void checkSource(const HandlerParams& params) {
  if (params.sourceKind == 5) {
    API_3DProjectionInfo projection{};
    checkHostCall(ACAPI_Environment(APIEnv_3DProjectionID, &projection), "ACAPI_Environment");
    if (projection.isPersp == 0) {
      ACAPI_Alert(kAlertParallelProjection);
      // Raised inside an exporter, this makes runSaveSteps answer APIERR_CANCEL instead of a
      // general failure.
      throw Cancel();
    }
  } else if (params.sourceKind == 6) {
    API_WindowInfo window{};
    checkHostCall(ACAPI_Environment(APIEnv_FrontWindowID, &window), "ACAPI_Environment");
    if (window.typeID != APIWind_3D) {
      ACAPI_Alert(kAlertNot3DWindow);
      throw Cancel();
    }
  }
}

} // namespace VEL
