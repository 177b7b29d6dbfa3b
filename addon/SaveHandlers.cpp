/*
 * Binds each handler to its exporter class; runSaveProtocol does the shared work and turns
 * exceptions into result codes.
 */
#include "SaveHandlers.h"

#include "LegacyExporter.h"
#include "OrvExporter.h"
#include "SaveProtocol.h"

namespace VEL {

GSErrCode SaveAsOrv(const HandlerParams* params) { return runSaveProtocol<OrvExporter>(params); }

GSErrCode SaveAsLegacy(const HandlerParams* params) { return runSaveProtocol<LegacyExporter>(params); }

} // namespace VEL
