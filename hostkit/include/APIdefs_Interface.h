// The process window (ACAPI_Interface requests).
#pragma once
#include "APIdefs_Base.h"

constexpr API_RequestCode APIIo_InitProcessWindowID = APIRequest("IPWD");   // par1: const GS::String* title, par2: Int32* phase count
constexpr API_RequestCode APIIo_SetNextProcessPhaseID = APIRequest("SPRP"); // par1: const GS::String* title, par2: Int32* maximum
constexpr API_RequestCode APIIo_SetProcessValueID = APIRequest("SPRV");     // par1: Int32* value
constexpr API_RequestCode APIIo_IsProcessCanceledID = APIRequest("CANC");   // answers 1 when the user asked to cancel, else 0
constexpr API_RequestCode APIIo_CloseProcessWindowID = APIRequest("CPWD");
