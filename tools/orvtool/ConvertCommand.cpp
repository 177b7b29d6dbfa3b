// orvtool convert IN OUT.orv: any document the library reads (a legacy
// options file with its database beside it, a library-1.0 or current native
// document) written again as a current native document.
#include "CArguments.h"
#include "CInterruptScope.h"
#include "CLoadedDocument.h"
#include "Commands.h"
#include "DocumentSave.h"
#include "ExitStatus.h"
#include "Report.h"

namespace orvtool {

int runConvert(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(2, 2, "IN and OUT.orv");
  const std::string& in = arguments.operands()[0];
  const std::string& out = arguments.operands()[1];
  CLoadedDocument loaded;
  if (!loaded.load(in)) return kExitBadInput;
  CInterruptScope interrupts;
  std::string error;
  if (!saveDocument(loaded.document(), out, &error)) {
    report(out, "cannot write: " + error);
    return kExitBadInput;
  }
  return kExitOk;
}

} // namespace orvtool
