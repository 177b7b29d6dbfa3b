/*
 * Keeps the minimum reflection within 0 to 1 and reports each value it had to replace.
 */
#include "CFresnelNode.h"

#include <cmath>

#include "CNodeReport.h"

namespace TdOrv {

void CFresnelNode::setMinReflection(double value) {
  // NaN fails both comparisons, so without its own test it would be stored.
  if (value < 0.0 || std::isnan(value)) {
    mMinReflection = 0.0;
    reportFromNode(*this, "IFresnelNode::setMinReflection - Value is lower than 0");
  } else if (value > 1.0) {
    mMinReflection = 1.0;
    reportFromNode(*this, "IFresnelNode::setMinReflection - Value is higer than 1");
  } else {
    mMinReflection = value;
  }
}

} // namespace TdOrv
