/*
 * Turns the shared options into numbers and flags; an option not given leaves the caller's
 * default.
 */
#include "InterchangeOptions.h"

#include "interchange/CModelImport.h"

namespace orvtool {

void readUnitAndUp(const CArguments& arguments, const std::string& modelPath, double& unit, bool& zUp) {
  if (arguments.has("--unit")) {
    unit = CModelImport::unitFactor(arguments.value("--unit"));
    if (unit == 0) throw CUsageError("--unit is m, cm, mm, in or ft");
  }
  // Comes after --unit to override it, yet a wrong --unit value still raises the error.
  if (CModelImport::isMetric(modelPath)) unit = 100.0;
  if (arguments.has("--up")) {
    const std::string up = arguments.value("--up");
    if (up != "y" && up != "z") throw CUsageError("--up is y or z");
    zUp = up == "z";
  }
}

} // namespace orvtool
