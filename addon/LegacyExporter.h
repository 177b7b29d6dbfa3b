// VEL::LegacyExporter: one export in the older 3.0, 3.5 and 4.0 text formats
// (save handler 2). It writes the options file at the destination and the
// geometry and material database beside it ("<name>.DB"), plus a folder of
// texture images, reading the host's geometry, materials and lamps through
// the host's 3D component services.
#pragma once
#include "APIdefs_Base.h"
#include "GSModelerExport.h"
#include "LegacyExportState.h"

namespace VEL {

class LegacyExporter {
public:
  // A null model or parameter record raises GS::NullPointerException.
  LegacyExporter(EXPModel* model, const HandlerParams* params);
  ~LegacyExporter();
  LegacyExporter(const LegacyExporter&) = delete;
  LegacyExporter& operator=(const LegacyExporter&) = delete;

  // A refusal, a cancelled dialog or a cancel in the process window raises
  // VEL::Cancel; every other failure a GS exception. A failure while either
  // file is written removes the database file; the handler removes the
  // options file at the destination.
  void run();

  const LegacyExportState& state() const { return mState; }

private:
  void settleOptions();
  void writeFiles();
  void writeOptionsFile();
  void writeDatabaseFile();
  IO::Location databaseLocation() const;

  LegacyExportState mState;
};

} // namespace VEL
