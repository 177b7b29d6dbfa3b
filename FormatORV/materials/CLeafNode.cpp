/*
 * Copies a leaf node's own fields, limits its optical factors and moves the fields to and from
 * XML. Reading passes values through the setters, so neon value, refraction and glossy are limited
 * there as well. A field added to the class has to be added to the copy constructor, putFields and
 * readFields, or it falls back to its default.
 */
#include "CLeafNode.h"
#include "CXMLCursor.h"

namespace TdOrv {

CLeafNode::CLeafNode(const CLeafNode& source, ITCENode* parent)
    : TTCENode<ILeafNode>(parent, source.getUIValue()),
      mDiffuse(source.mDiffuse),
      mTransparent(source.mTransparent),
      mSpecular(source.mSpecular),
      mReflection(source.mReflection),
      mReflectionLimit(source.mReflectionLimit),
      mNeonColor(source.mNeonColor),
      mNeonValue(source.mNeonValue),
      mRefraction(source.mRefraction),
      mGlossy(source.mGlossy),
      mEmittingColor(source.mEmittingColor),
      mEmittingPower(source.mEmittingPower) {}

// The comparisons are written so that NaN takes the lower bound.
void CLeafNode::setNeonValue(double value) { mNeonValue = value >= 0.0 ? value : 0.0; }

// Keeps the factor within 0 to 3.5: 4.2 is stored as 3.5 and -1 as 0.
void CLeafNode::setRefraction(double refraction) {
  if (!(refraction >= 0.0))
    refraction = 0.0;
  else if (refraction > 3.5)
    refraction = 3.5;
  mRefraction = refraction;
}

// There is no upper limit here; only negative values and NaN are replaced, by 0.
void CLeafNode::setGlossy(double glossy) { mGlossy = glossy >= 0.0 ? glossy : 0.0; }

void CLeafNode::putFields(CXMLCursor& node) const {
  node.putColor("Diffuse", mDiffuse);
  node.putColor("Transparent", mTransparent);
  node.putColor("Specular", mSpecular);
  node.putColor("Reflection", mReflection);
  node.putColor("Neon.Color", mNeonColor);
  node.putDouble("Neon.Value", mNeonValue);
  node.putDouble("Refraction", mRefraction);
  node.putDouble("Glossy", mGlossy);
  node.putColor("Emitting.Color", mEmittingColor);
  node.putDouble("Emitting.Power", mEmittingPower);
  node.putDouble("Reflection.Limit", mReflectionLimit);
}

void CLeafNode::readFields(const CXMLCursor& node) {
  setDiffuse(node.getColor("Diffuse"));
  setTransparent(node.getColor("Transparent"));
  setSpecular(node.getColor("Specular"));
  setReflection(node.getColor("Reflection"));
  setNeonColor(node.getColor("Neon.Color"));
  setNeonValue(node.getDouble("Neon.Value"));
  setRefraction(node.getDouble("Refraction"));
  setGlossy(node.getDouble("Glossy"));
  // Older files have no emitting colour; its power only comes with it.
  COrvColor emitting;
  // When the colour is missing, a power entry is not even looked up, and both fields keep the
  // values they had.
  if (node.findColor("Emitting.Color", emitting)) {
    setEmittingColor(emitting);
    double power = mEmittingPower;
    if (node.findDouble("Emitting.Power", power)) setEmittingPower(power);
  }
  // The limit is optional too; without an entry the current value stays.
  double limit = mReflectionLimit;
  if (node.findDouble("Reflection.Limit", limit)) setReflectionLimit(limit);
}

} // namespace TdOrv
