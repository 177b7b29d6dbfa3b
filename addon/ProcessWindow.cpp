#include "ProcessWindow.h"

#include "ACAPinc.h"

namespace VEL {
namespace ProcessWindow {

void open(const GS::String& title, Int32 phaseCount) {
  ACAPI_Interface(APIIo_InitProcessWindowID, const_cast<GS::String*>(&title), &phaseCount);
}

void startPhase(const GS::String& title, Int32 maximum) {
  ACAPI_Interface(APIIo_SetNextProcessPhaseID, const_cast<GS::String*>(&title), &maximum);
}

void setValue(Int32 value) { ACAPI_Interface(APIIo_SetProcessValueID, &value); }

// A negative answer is a failed call (an error code), not a request to cancel.
bool cancelled() { return ACAPI_Interface(APIIo_IsProcessCanceledID) > 0; }

void close() { ACAPI_Interface(APIIo_CloseProcessWindowID); }

} // namespace ProcessWindow
} // namespace VEL
