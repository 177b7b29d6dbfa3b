/*
 * Copies a turbulence node and carries its fields and table to and from an XML element, using the
 * same names both ways.
 */
#include "CTurbulenceNode.h"
#include "CXMLCursor.h"

namespace TdOrv {

// The base gets only the parent and UI value, so the source's id stays behind.
CTurbulenceNode::CTurbulenceNode(const CTurbulenceNode& source, ITCENode* parent)
    : TTCENode<ITurbulenceNode>(parent, source.getUIValue()),
      mOrigin(source.mOrigin),
      mAmplitude(source.mAmplitude),
      mDirection(source.mDirection),
      mSize(source.mSize),
      mTable(source.mTable) {}

void CTurbulenceNode::putFields(CXMLCursor& node) const {
  node.putVector("Origin", mOrigin);
  node.putVector("Amplitude", mAmplitude);
  node.putVector("Direction", mDirection);
  node.putDouble("Size", mSize);
  const std::vector<float>& values = mTable.values();
  node.putFloats("Table", values.data(), static_cast<int>(values.size()));
}

void CTurbulenceNode::readFields(const CXMLCursor& node) {
  setOrigin(node.getVector("Origin"));
  setAmplitude(node.getVector("Amplitude"));
  setDirection(node.getVector("Direction"));
  setSize(node.getDouble("Size"));
  // Replaces the whole table, so its length comes from the element.
  mTable.setValues(node.getFloats("Table"));
}

} // namespace TdOrv
