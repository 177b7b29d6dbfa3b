// orvtool export IN.orv OUT [--unit U] [--up y|z]: a scene document's
// geometry, materials, cameras and lights in a common 3D format.
#include <cstdio>

#include "CArguments.h"
#include "CLoadedDocument.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "InterchangeOptions.h"
#include "Report.h"
#include "interchange/CModelExport.h"

namespace orvtool {

int runExport(const std::vector<std::string>& args) {
  CArguments arguments(args, {}, {"--unit", "--up"});
  arguments.expectOperands(2, 2, "IN.orv and OUT");
  const std::string& in = arguments.operands()[0];
  const std::string& out = arguments.operands()[1];
  // The operand checks come before the load, so a wrong command line is reported without first
  // reading a document.
  if (out == "-") throw CUsageError("export writes files (a model may need several), not standard output");
  const std::string format = CModelExport::formatOf(out);
  if (format.empty()) throw CUsageError("OUT ends in .obj, .gltf, .glb, .ply, .stl or .dae");

  CExportSettings settings;
  // The path of the model decides about the unit, and for export that is the output: writing a
  // .glb sets 100 centimetres per unit whatever --unit says.
  readUnitAndUp(arguments, out, settings.unit, settings.zUp);
  CLoadedDocument loaded;
  if (!loaded.load(in)) return kExitBadInput;
  CExportCounts counts;
  std::string error;
  if (!CModelExport::run(loaded.document(), out, format, settings, &counts, &error)) {
    report(out, "cannot export: " + error);
    return kExitBadInput;
  }
  // Skipped polygons do not fail the export. The message goes under the input's name, since the
  // cause lies there, and the status stays kExitOk.
  if (counts.skippedPolygons > 0)
    report(in, std::to_string(counts.skippedPolygons) + " polygons name missing points or cannot be cut into "
                                                         "triangles and were left out");
  // Standard output is free for the counts because "-" was refused as OUT above.
  std::printf("%s: %d vertices, %d faces, %d materials, %d cameras, %d lights\n", out.c_str(), counts.vertices,
              counts.faces, counts.materials, counts.cameras, counts.lights);
  return kExitOk;
}

} // namespace orvtool
