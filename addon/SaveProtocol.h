// The protocol of both save handlers, around the exporter each builds: get and
// accept the model function table, build the model of the current 3D view,
// run the exporter, clean up; a cancel or failure deletes the destination.
// No exception leaves it.
#pragma once
#include <memory>

#include "APIErrors.h"
#include "APIdefs_Base.h"
#include "Cancel.h"
#include "GSModelerExport.h"
#include "IOFileSystem.h"
#include "IOLocation.h"
#include "ModelTable.h"

namespace VEL {

// Deletes the file a failed or cancelled save may have left.
inline void deleteDestination(const HandlerParams* params) {
  if (params != nullptr && params->destination != nullptr && IO::fileSystem.Exists(*params->destination))
    IO::fileSystem.Delete(*params->destination);
}

template <typename Exporter>
GSErrCode runSaveProtocol(const HandlerParams* params) {
  try {
    const EXPModelFunctionTable* table = EXPGetModelFunctionTable();
    if (table == nullptr) return APIERR_GENERAL;
    try {
      ModelTable::accept(table);
    } catch (...) {
      return APIERR_GENERAL;
    }
    EXPSight* sight = EXPGetCurrentSight();
    EXPModel* model = sight != nullptr ? EXPCreateModel(sight) : nullptr;
    if (model == nullptr) return APIERR_GENERAL;
    GSErrCode result = NoError;
    try {
      std::unique_ptr<Exporter> exporter(new Exporter(model, params));
      exporter->run();
    } catch (const Cancel&) {
      result = APIERR_CANCEL;
    } catch (...) {
      result = APIERR_GENERAL;
    }
    EXPDestroyModel(model);
    if (result != NoError) deleteDestination(params);
    return result;
  } catch (...) {
    deleteDestination(params);
    return APIERR_GENERAL;
  }
}

} // namespace VEL
