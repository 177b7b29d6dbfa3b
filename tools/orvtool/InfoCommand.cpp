// orvtool info FILE [--json]: what a document holds.
#include <cstdio>

#include "CArguments.h"
#include "CDocumentSummary.h"
#include "CLoadedDocument.h"
#include "Commands.h"
#include "ExitStatus.h"

namespace orvtool {

// The document belongs to loaded, which releases it on return, so the summary is built and printed
// while loaded is alive.
int runInfo(const std::vector<std::string>& args) {
  CArguments arguments(args, {"--json"});
  arguments.expectOperands(1, 1, "FILE");
  const std::string& path = arguments.operands()[0];
  CLoadedDocument loaded;
  if (!loaded.load(path)) return kExitBadInput;
  CDocumentSummary summary = CDocumentSummary::of(path, loaded.native(), loaded.document());
  std::string out = arguments.has("--json") ? summary.json() : summary.text();
  // The result is not tested here; main finds a failed write through the stream's error flag.
  std::fwrite(out.data(), 1, out.size(), stdout);
  return kExitOk;
}

} // namespace orvtool
