// VEL::OrvExporter: one native-format export (save handler 1). It checks the
// host's state, settles the output options, creates a scene document and
// fills it from the host in a fixed order, then writes it to the destination;
// the library pulls points and polygons from the host model while it writes.
#pragma once
#include <functional>
#include <memory>

#include "APIdefs_Base.h"
#include "GSModelerExport.h"
#include "GSOrvExternal.h"
#include "GSOrvFeedback.h"
#include "GSOrvFileStream.h"
#include "OrvExportState.h"

namespace VEL {

class OrvExporter {
public:
  // The document revision the export writes with.
  static constexpr int kDocumentRevision = 20;

  // Reads the export texts and the photorendering settings. A null model or
  // parameter record raises GS::NullPointerException.
  OrvExporter(EXPModel* model, const HandlerParams* params);
  ~OrvExporter();
  OrvExporter(const OrvExporter&) = delete;
  OrvExporter& operator=(const OrvExporter&) = delete;

  // Runs the export. A refusal or a cancel raises VEL::Cancel, every other
  // failure GS::GeneralException (or, before the process window opens, the
  // host's exception).
  void run();

  // For tests in the same process: called with each document once it is
  // written, before it is released. An empty hook removes it.
  static void setWrittenHook(std::function<void(TdOrv::COrvMgr&)> hook);

private:
  void settleOptions();
  // Steps from the output stream to the written document, inside the process window.
  void exportDocument();
  void createDocument();
  void setApplication();
  void writeDocument();

  OrvExportState mState;
  std::unique_ptr<GSOrvFileStream> mStream;
  std::unique_ptr<GSOrvFeedback> mFeedback;
  std::unique_ptr<GSOrvExternal> mExternal;
};

} // namespace VEL
