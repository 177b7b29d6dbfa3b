/*
 * Holds the minimum reflection within 0 to 1 whenever it is set, and carries both Fresnel values
 * to and from XML.
 */
#include "CFresnelNode.h"
#include "CXMLCursor.h"

#include <cmath>

#include "CNodeReport.h"

namespace TdOrv {

void CFresnelNode::setMinReflection(double value) {
  // NaN fails both range comparisons, so without its own test it would reach the last branch and
  // be stored.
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

void CFresnelNode::putFields(CXMLCursor& node) const {
  node.putDouble("Min.Reflection", mMinReflection);
  node.putDouble("Power.Factor", mPowerFactor);
}

void CFresnelNode::readFields(const CXMLCursor& node) {
  // Both values are fetched before either is set.
  const double minimum = node.getDouble("Min.Reflection");
  const double factor = node.getDouble("Power.Factor");
  setMinReflection(minimum);
  setPowerFactor(factor);
}

} // namespace TdOrv
