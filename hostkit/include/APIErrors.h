// Result codes of the host's add-on interface: 0 on success, negative otherwise.
#pragma once
#include "GSTypes.h"

constexpr GSErrCode APIERR_GENERAL = static_cast<GSErrCode>(0x81060001);      // failure
constexpr GSErrCode APIERR_MEMFULL = static_cast<GSErrCode>(0x81060002);      // out of memory
constexpr GSErrCode APIERR_CANCEL = static_cast<GSErrCode>(0x81060003);       // cancelled
constexpr GSErrCode APIERR_BADPARS = static_cast<GSErrCode>(0x81060068);      // bad parameters (no extension)
constexpr GSErrCode APIERR_BADID = static_cast<GSErrCode>(0x81060069);        // unknown request or type
constexpr GSErrCode APIERR_BADINDEX = static_cast<GSErrCode>(0x8106012d);     // index out of range
constexpr GSErrCode APIERR_DELETED = static_cast<GSErrCode>(0x8106012e);      // the index holds no element
constexpr GSErrCode APIERR_BADDATABASE = static_cast<GSErrCode>(0x81060130);  // not on the floor plan
constexpr GSErrCode APIERR_NOTINSTALLED = static_cast<GSErrCode>(0x81060200); // no handler for that number
constexpr GSErrCode APIERR_MISSINGSLOT = static_cast<GSErrCode>(0x81060387);  // the host left the slot empty
