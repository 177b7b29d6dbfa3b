// The native export driver is not part of this build yet: the exporter checks
// the source and then reports that it cannot write the document, so the
// handler ends the save as failed and removes the destination.
#include "OrvExporter.h"

#include "GSDebug.h"
#include "GSException.h"
#include "SourceCheck.h"

namespace VEL {

OrvExporter::OrvExporter(EXPModel* model, const HandlerParams* params) : mParams(), mModel(model) {
  if (model == nullptr || params == nullptr) throw GS::NullPointerException();
  mParams = *params;
}

OrvExporter::~OrvExporter() = default;

void OrvExporter::run() {
  checkSource(mParams);
  DBPrintf("Velmorine_Out:: the native export is not available in this build\n");
  throw GS::GeneralException("The native export is not available in this build");
}

} // namespace VEL
