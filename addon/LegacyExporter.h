// VEL::LegacyExporter: one export in the older 3.0, 3.5 and 4.0 text formats
// (save handler 2).
#pragma once
#include "APIdefs_Base.h"
#include "GSModelerExport.h"

namespace VEL {

class LegacyExporter {
public:
  // A null model or parameter record raises GS::NullPointerException.
  LegacyExporter(EXPModel* model, const HandlerParams* params);
  ~LegacyExporter();
  LegacyExporter(const LegacyExporter&) = delete;
  LegacyExporter& operator=(const LegacyExporter&) = delete;

  void run();

private:
  HandlerParams mParams;
  EXPModel* mModel;
};

} // namespace VEL
