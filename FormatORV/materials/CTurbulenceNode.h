// A turbulence node: perturbs the shader under it (child 0); one float table
// the library only stores, copies and persists.
#pragma once
#include "CTable.h"
#include "ITurbulenceNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

class CTurbulenceNode : public TTCENode<ITurbulenceNode> {
public:
  explicit CTurbulenceNode(ITCENode* parent, int uiValue = 0) : TTCENode<ITurbulenceNode>(parent, uiValue) {}
  // The source's fields and table (by value), under another parent; no children.
  CTurbulenceNode(const CTurbulenceNode& source, ITCENode* parent);

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  const COrvVector* getOrigin() const override { return &mOrigin; }
  void setOrigin(const COrvVector& origin) override { mOrigin = origin; }
  const COrvVector* getAmplitude() const override { return &mAmplitude; }
  void setAmplitude(const COrvVector& amplitude) override { mAmplitude = amplitude; }
  const COrvVector* getDirection() const override { return &mDirection; }
  void setDirection(const COrvVector& direction) override { mDirection = direction; }
  double getSize() const override { return mSize; }
  void setSize(double size) override { mSize = size; }
  ITable* getTable() override { return &mTable; }
  const ITable* getTable() const override { return &mTable; }

private:
  COrvVector mOrigin{0, 0, 0};
  COrvVector mAmplitude{0, 0, 0};
  COrvVector mDirection{0, 0, 0};
  double mSize = 0.0;
  CTable mTable;
};

} // namespace TdOrv
