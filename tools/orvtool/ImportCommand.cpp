// orvtool import IN OUT.orv [--unit U] [--up y|z] [--no-materials]: a model
// in a common 3D format as a native scene document.
#include <cstdio>
#include <memory>

#include "CArguments.h"
#include "COrvR.h"
#include "CToolFeedback.h"
#include "Commands.h"
#include "DocumentSave.h"
#include "ExitStatus.h"
#include "InterchangeOptions.h"
#include "Report.h"
#include "interchange/CModelImport.h"

namespace orvtool {

int runImport(const std::vector<std::string>& args) {
  CArguments arguments(args, {"--no-materials"}, {"--unit", "--up"});
  arguments.expectOperands(2, 2, "IN and OUT.orv");
  const std::string& in = arguments.operands()[0];
  const std::string& out = arguments.operands()[1];
  if (in == "-") throw CUsageError("import reads a file, not standard input");

  CImportSettings settings;
  // Here the model is the input, so its path decides whether the unit is fixed to metres.
  readUnitAndUp(arguments, in, settings.unit, settings.zUp);
  settings.materials = !arguments.has("--no-materials");
  settings.progress = CToolFeedback::stderrIsTerminal();
  // Textures go beside the output: "models/house.orv" gives the folder "models" and the base
  // "house". Without a slash, or with "-", the folder is the current one.
  std::string::size_type slash = out.rfind('/');
  settings.textureFolder = out == "-" ? "." : slash == std::string::npos ? "." : out.substr(0, slash);
  std::string base = slash == std::string::npos ? out : out.substr(slash + 1);
  std::string::size_type dot = base.rfind('.');
  // Only the last extension is cut, so "a.b.orv" gives "a.b". A dot in first place does not count
  // as an extension: ".orv" stays whole.
  settings.textureBase = out == "-" ? "import" : dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);

  // Declared before the document's owner, so it is destroyed after the document that was created
  // with its address.
  CToolFeedback feedback(out, settings.progress);
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback);
  if (!document) {
    report(in, "the library could not create a document");
    return kExitBadInput;
  }
  // Releases the document on every return below, including the failed ones.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> owner(document,
                                                                  [](TdOrv::COrvMgr* d) { d->release(); });
  CImportCounts counts;
  std::string error;
  if (!CModelImport::run(in, settings, document, &counts, &error)) {
    report(in, "cannot import: " + error);
    return kExitBadInput;
  }
  // A model without polygons is only reported; the document is still written, as it may hold
  // cameras or lights.
  if (counts.polygons == 0) report(in, "the model has no polygons");
  if (counts.skippedFaces > 0)
    report(in, std::to_string(counts.skippedFaces) + " points and lines of the model have no surface and were left out");

  const bool written = saveDocument(document, out, &error);
  // Ends the progress line before any result is printed, so that the two do not share a line.
  feedback.endProgress();
  if (!written) {
    report(out, "cannot write: " + error);
    return kExitBadInput;
  }
  // With "-" the document itself went to standard output, and the counts would be mixed into it.
  if (out != "-")
    std::printf("%s: %d points, %d polygons, %d materials, %d textures, %d cameras, %d lights\n", out.c_str(),
                counts.points, counts.polygons, counts.materials, counts.textures, counts.cameras, counts.lights);
  return kExitOk;
}

} // namespace orvtool
