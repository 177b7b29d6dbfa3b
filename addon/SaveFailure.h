// The cause of a failing save, noted where it happens (a file that cannot be
// written, a message of the library, an exception) and printed once by the
// save protocol, so that a failed save never ends with a bare result code.
#pragma once
#include <string>

#include "GSTypes.h"

namespace VEL {

// Keeps `cause` unless a cause was already noted for this save.
void noteSaveFailure(const std::string& cause);
// The noted cause (empty when none) and forgets it.
std::string takeSaveFailure();
// Notes the exception in flight as the cause (call inside a catch block).
void noteCurrentException();
// Raises GS::GeneralException naming the host call when it answered an error.
void checkHostCall(GSErrCode result, const char* call);

} // namespace VEL
