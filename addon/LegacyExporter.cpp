// The legacy export driver is not part of this build yet: the exporter checks
// the source and then reports that it cannot write the files.
#include "LegacyExporter.h"

#include "GSDebug.h"
#include "GSException.h"
#include "SourceCheck.h"

namespace VEL {

LegacyExporter::LegacyExporter(EXPModel* model, const HandlerParams* params) : mParams(), mModel(model) {
  if (model == nullptr || params == nullptr) throw GS::NullPointerException();
  mParams = *params;
}

LegacyExporter::~LegacyExporter() = default;

void LegacyExporter::run() {
  checkSource(mParams);
  DBPrintf("Velmorine_Out:: the legacy export is not available in this build\n");
  throw GS::GeneralException("The legacy export is not available in this build");
}

} // namespace VEL
