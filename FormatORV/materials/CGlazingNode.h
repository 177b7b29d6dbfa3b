// A glazing node: a glass surface over the shader under it (child 0).
#pragma once
#include "IGlazingNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

class CGlazingNode : public TTCENode<IGlazingNode> {
public:
  explicit CGlazingNode(ITCENode* parent, int uiValue = 0) : TTCENode<IGlazingNode>(parent, uiValue) {}
  // All fields, under another parent; no children.
  CGlazingNode(const CGlazingNode& source, ITCENode* parent)
      : TTCENode<IGlazingNode>(parent, source.getUIValue()),
        mXScale(source.mXScale),
        mYScale(source.mYScale),
        mFlatness(source.mFlatness),
        mTiltDetect(source.mTiltDetect),
        mTiltFactor(source.mTiltFactor) {}

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  double getXScale() const override { return mXScale; }
  void setXScale(double scale) override { mXScale = scale; }
  double getYScale() const override { return mYScale; }
  void setYScale(double scale) override { mYScale = scale; }
  double getFlatness() const override { return mFlatness; }
  void setFlatness(double flatness) override { mFlatness = flatness; }
  bool getTiltDetect() const override { return mTiltDetect; }
  // Switching detection off leaves the tilt factor as it was, so switching it on again restores
  // the earlier setting.
  void setTiltDetect(bool detect) override { mTiltDetect = detect; }
  double getTiltFactor() const override { return mTiltFactor; }
  void setTiltFactor(double factor) override { mTiltFactor = factor; }

private:
  double mXScale = 50.0;
  double mYScale = 50.0;
  double mFlatness = 0.5;
  bool mTiltDetect = true;
  double mTiltFactor = 0.5;
};

} // namespace TdOrv
