// The check both exports make first: the host must be in a state they can
// export from. A refusal shows its alert and raises VEL::Cancel.
#pragma once
#include "APIdefs_Base.h"

namespace VEL {

// sourceKind 5: the 3D projection must be a perspective (alert 128);
// sourceKind 6: the front window must be the 3D window (alert 133);
// any other kind is not checked. A failed host query raises GS::GeneralException.
void checkSource(const HandlerParams& params);

} // namespace VEL
