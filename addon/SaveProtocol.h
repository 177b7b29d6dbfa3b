// The protocol of both save handlers, around the exporter each builds: get and
// accept the model function table, build the model of the current 3D view,
// run the exporter, clean up. The exporter writes through safe streams, so a
// cancel or failure leaves the destination as it was (no half-written file is
// ever left under its name). A failing save names its cause on the host's
// debug output. No exception leaves it.
#pragma once
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "APIErrors.h"
#include "APIdefs_Base.h"
#include "Cancel.h"
#include "GSDebug.h"
#include "GSException.h"
#include "GSModelerExport.h"
#include "ModelTable.h"
#include "SaveFailure.h"

namespace VEL {

inline void reportSaveFailure() {
  try {
    std::string cause = takeSaveFailure();
    DBPrintf("Velmorine_Out:: save failed: %s\n", cause.empty() ? "unknown failure" : cause.c_str());
  } catch (...) {
    DBPrintf("Velmorine_Out:: save failed: out of memory\n");
  }
}

template <typename Exporter>
GSErrCode runSaveSteps(const HandlerParams* params) {
  const EXPModelFunctionTable* table = EXPGetModelFunctionTable();
  if (table == nullptr) {
    noteSaveFailure("the host gave no model function table");
    return APIERR_GENERAL;
  }
  try {
    ModelTable::accept(table);
  } catch (...) {
    noteCurrentException();
    return APIERR_GENERAL;
  }
  EXPSight* sight = EXPGetCurrentSight();
  EXPModel* model = sight != nullptr ? EXPCreateModel(sight) : nullptr;
  if (model == nullptr) {
    noteSaveFailure(sight == nullptr ? "the host has no current 3D view" : "the host could not build the 3D model");
    return APIERR_GENERAL;
  }
  GSErrCode result = NoError;
  try {
    std::unique_ptr<Exporter> exporter(new Exporter(model, params));
    exporter->run();
  } catch (const Cancel&) {
    noteCurrentException();
    result = APIERR_CANCEL;
  } catch (...) {
    noteCurrentException();
    result = APIERR_GENERAL;
  }
  EXPDestroyModel(model);
  return result;
}

template <typename Exporter>
GSErrCode runSaveProtocol(const HandlerParams* params) {
  GSErrCode result;
  try {
    takeSaveFailure();
    result = runSaveSteps<Exporter>(params);
  } catch (...) {
    noteCurrentException();
    result = APIERR_GENERAL;
  }
  if (result != NoError) reportSaveFailure();
  takeSaveFailure();
  return result;
}

} // namespace VEL
