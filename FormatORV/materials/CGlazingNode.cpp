/*
 * Saves a glazing node's five values under named XML entries and loads them back through the
 * setters. Both methods must use the same names, because values are looked up by name.
 */
#include "CGlazingNode.h"
#include "CXMLCursor.h"

namespace TdOrv {

void CGlazingNode::putFields(CXMLCursor& node) const {
  node.putDouble("X.Scale", mXScale);
  node.putDouble("Y.Scale", mYScale);
  node.putDouble("Flatness", mFlatness);
  node.putBool("Tilt.Detect", mTiltDetect);
  node.putDouble("Tilt.Factor", mTiltFactor);
}

void CGlazingNode::readFields(const CXMLCursor& node) {
  setXScale(node.getDouble("X.Scale"));
  setYScale(node.getDouble("Y.Scale"));
  setFlatness(node.getDouble("Flatness"));
  setTiltDetect(node.getBool("Tilt.Detect"));
  setTiltFactor(node.getDouble("Tilt.Factor"));
}

} // namespace TdOrv
