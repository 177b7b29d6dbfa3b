// Error codes of the InputOutput library.
#pragma once
#include "GSTypes.h"

namespace IO {

// Each code is distinct and negative, so none can be taken for NoError, which is 0; a new code
// must keep to both.
constexpr GSErrCode IllegalLocation = -2001;
constexpr GSErrCode FileNotFound = -2002;
constexpr GSErrCode AccessDenied = -2003;
constexpr GSErrCode TargetExists = -2004;
constexpr GSErrCode NotOpened = -2005;
constexpr GSErrCode ReadError = -2006;
constexpr GSErrCode WriteError = -2007;
constexpr GSErrCode PositionError = -2008;
constexpr GSErrCode NoName = -2009;
constexpr GSErrCode NotAFolder = -2010;

} // namespace IO
