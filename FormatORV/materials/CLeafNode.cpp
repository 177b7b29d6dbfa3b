/*
 * Copies a leaf node and limits three of its factors: neon value and glossiness have a lower bound
 * of 0, refraction has bounds on both sides. Nothing is reported when a value is replaced.
 */
#include "CLeafNode.h"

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

void CLeafNode::setRefraction(double refraction) {
  // Traced: -1 and NaN give 0, 1.5 stays, 4.0 gives 3.5.
  if (!(refraction >= 0.0))
    refraction = 0.0;
  else if (refraction > 3.5)
    refraction = 3.5;
  mRefraction = refraction;
}

// There is no upper bound.
void CLeafNode::setGlossy(double glossy) { mGlossy = glossy >= 0.0 ? glossy : 0.0; }

} // namespace TdOrv
