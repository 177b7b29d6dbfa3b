// VEL::OrvExporter: one native-format export (save handler 1).
#pragma once
#include "APIdefs_Base.h"
#include "GSModelerExport.h"

namespace VEL {

class OrvExporter {
public:
  // A null model or parameter record raises GS::NullPointerException.
  OrvExporter(EXPModel* model, const HandlerParams* params);
  ~OrvExporter();
  OrvExporter(const OrvExporter&) = delete;
  OrvExporter& operator=(const OrvExporter&) = delete;

  // Runs the export; raises VEL::Cancel or another exception when it does not succeed.
  void run();

private:
  HandlerParams mParams;
  EXPModel* mModel;
};

} // namespace VEL
