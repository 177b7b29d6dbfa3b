// The add-on's entries (QueryEnvironment, RegisterFileTypes, Initialize and
// ReleaseData are declared by the host interface) and what they keep.
#pragma once
#include "APIdefs_Base.h"

namespace VEL {

// The environment record as the host handed it to QueryEnvironment, before
// the add-on wrote its name into it.
const API_EnvirParams& keptEnvironment();

// The registration the add-on makes: reference number 1 with the type code,
// creator and extension of the library's first file type.
API_FTypeReg nativeFileTypeRegistration();

} // namespace VEL
