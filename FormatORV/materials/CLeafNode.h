// A leaf node: base colours and optical factors; it ends every branch.
#pragma once
#include "ILeafNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

class CLeafNode : public TTCENode<ILeafNode> {
public:
  explicit CLeafNode(ITCENode* parent, int uiValue = 0) : TTCENode<ILeafNode>(parent, uiValue) {}
  // The source's fields, under another parent (no children: a leaf has none).
  CLeafNode(const CLeafNode& source, ITCENode* parent);

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  const COrvColor* getDiffuse() const override { return &mDiffuse; }
  void setDiffuse(const COrvColor& color) override { mDiffuse = color; }
  const COrvColor* getTransparent() const override { return &mTransparent; }
  void setTransparent(const COrvColor& color) override { mTransparent = color; }
  const COrvColor* getSpecular() const override { return &mSpecular; }
  void setSpecular(const COrvColor& color) override { mSpecular = color; }
  const COrvColor* getReflection() const override { return &mReflection; }
  void setReflection(const COrvColor& color) override { mReflection = color; }
  double getReflectionLimit() const override { return mReflectionLimit; }
  // Not limited: a negative value or NaN is kept.
  void setReflectionLimit(double limit) override { mReflectionLimit = limit; }
  const COrvColor* getNeonColor() const override { return &mNeonColor; }
  void setNeonColor(const COrvColor& color) override { mNeonColor = color; }
  double getNeonValue() const override { return mNeonValue; }
  void setNeonValue(double value) override;
  double getRefraction() const override { return mRefraction; }
  void setRefraction(double refraction) override;
  double getGlossy() const override { return mGlossy; }
  void setGlossy(double glossy) override;
  const COrvColor* getEmittingColor() const override { return &mEmittingColor; }
  void setEmittingColor(const COrvColor& color) override { mEmittingColor = color; }
  double getEmittingPower() const override { return mEmittingPower; }
  void setEmittingPower(double power) override { mEmittingPower = power; }

private:
  // The one colour with its own starting value; the others take what COrvColor's default
  // construction gives.
  COrvColor mDiffuse{100, 100, 100};
  COrvColor mTransparent;
  COrvColor mSpecular;
  COrvColor mReflection;
  double mReflectionLimit = 0.0;
  COrvColor mNeonColor;
  double mNeonValue = 0.0;
  // Initial values bypass the setters, so a new default has to respect their bounds itself, here 0
  // to 3.5.
  double mRefraction = 1.0;
  // Above 1 on purpose of range: glossiness is bounded below by 0 and not above.
  double mGlossy = 6.0;
  COrvColor mEmittingColor;
  double mEmittingPower = 0.0;
};

} // namespace TdOrv
