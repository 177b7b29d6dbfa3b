// A Fresnel node: scales the reflection of the shader under it (child 0) by
// the viewing angle.
#pragma once
#include "IFresnelNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

class CFresnelNode : public TTCENode<IFresnelNode> {
public:
  explicit CFresnelNode(ITCENode* parent, int uiValue = 0) : TTCENode<IFresnelNode>(parent, uiValue) {}
  // Both fields, under another parent; no children.
  CFresnelNode(const CFresnelNode& source, ITCENode* parent)
      : TTCENode<IFresnelNode>(parent, source.getUIValue()),
        mMinReflection(source.mMinReflection),
        mPowerFactor(source.mPowerFactor) {}

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  double getMinReflection() const override { return mMinReflection; }
  void setMinReflection(double value) override;
  double getPowerFactor() const override { return mPowerFactor; }
  void setPowerFactor(double factor) override { mPowerFactor = factor; }

private:
  double mMinReflection = 0.05;
  double mPowerFactor = 5.0;
};

} // namespace TdOrv
