// The options import and export share: --unit U (m, the default, cm, mm,
// in, ft; a glTF model is in metres whatever is given) and --up y|z.
#pragma once
#include <string>

#include "CArguments.h"

namespace orvtool {

// Centimetres per unit of the model at `modelPath`, and whether it is z up;
// raises CUsageError for a value that is none of the above.
void readUnitAndUp(const CArguments& arguments, const std::string& modelPath, double& unit, bool& zUp);

} // namespace orvtool
