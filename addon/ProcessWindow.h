// The host's process window as the exports use it. The add-on relies on
// nothing the window answers except whether the user asked to cancel.
#pragma once
#include "GSString.h"

namespace VEL {

namespace ProcessWindow {

void open(const GS::String& title, Int32 phaseCount);  // "IPWD"
void startPhase(const GS::String& title, Int32 maximum);  // "SPRP"
void setValue(Int32 value);                            // "SPRV"
bool cancelled();                                      // "CANC"
void close();                                          // "CPWD"

} // namespace ProcessWindow

} // namespace VEL
