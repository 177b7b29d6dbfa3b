// The add-on's two save handlers: 1 writes the native scene document, 2 the
// older text formats. Each answers a host result code (see SaveProtocol.h:
// 0 written, APIERR_GENERAL failed, APIERR_CANCEL cancelled).
#pragma once
#include "APIdefs_Base.h"

namespace VEL {

constexpr Int16 kNativeReference = 1;
constexpr Int16 kLegacyReference = 2;

using SaveHandlerProc = GSErrCode (*)(const HandlerParams* params);

GSErrCode SaveAsOrv(const HandlerParams* params);
GSErrCode SaveAsLegacy(const HandlerParams* params);

} // namespace VEL
