// A chess node: child 0 and child 1 alternate in a checker pattern over a
// volume; three float tables the library only stores, copies and persists.
#pragma once
#include "CTable.h"
#include "IChessNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

class CChessNode : public TTCENode<IChessNode> {
public:
  explicit CChessNode(ITCENode* parent, int uiValue = 0) : TTCENode<IChessNode>(parent, uiValue) {}
  // The source's fields and tables (by value), under another parent; no children.
  CChessNode(const CChessNode& source, ITCENode* parent);

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  const COrvVector* getOrigin() const override { return &mOrigin; }
  void setOrigin(const COrvVector& origin) override { mOrigin = origin; }
  const COrvVector* getXAxis() const override { return &mXAxis; }
  void setXAxis(const COrvVector& axis) override { mXAxis = axis; }
  const COrvVector* getYAxis() const override { return &mYAxis; }
  void setYAxis(const COrvVector& axis) override { mYAxis = axis; }
  const COrvVector* getZAxis() const override { return &mZAxis; }
  void setZAxis(const COrvVector& axis) override { mZAxis = axis; }
  const COrvVector* getSize() const override { return &mSize; }
  void setSize(const COrvVector& size) override { mSize = size; }
  const COrvVector* getProportion() const override { return &mProportion; }
  void setProportion(const COrvVector& proportion) override { mProportion = proportion; }
  bool getChecker() const override { return mChecker; }
  void setChecker(bool checker) override { mChecker = checker; }
  bool getSmooth() const override { return mSmooth; }
  void setSmooth(bool smooth) override { mSmooth = smooth; }
  // A plain int: a value outside the enumeration is stored as it is.
  int getGeometry() const override { return mGeometry; }
  void setGeometry(int geometry) override { mGeometry = geometry; }
  // The non-const overload is the way to change the table; through a const node the same table can
  // be read but not edited.
  ITable* getTable1() override { return &mTable1; }
  const ITable* getTable1() const override { return &mTable1; }
  ITable* getTable2() override { return &mTable2; }
  const ITable* getTable2() const override { return &mTable2; }
  ITable* getTable3() override { return &mTable3; }
  const ITable* getTable3() const override { return &mTable3; }

private:
  // The axes and sizes start as zero vectors, so a new node spans no volume until they are set.
  COrvVector mOrigin{0, 0, 0};
  COrvVector mXAxis{0, 0, 0};
  COrvVector mYAxis{0, 0, 0};
  COrvVector mZAxis{0, 0, 0};
  COrvVector mSize{0, 0, 0};
  COrvVector mProportion{0, 0, 0};
  bool mChecker = false;
  bool mSmooth = false;
  int mGeometry = eChessCube;
  CTable mTable1;
  CTable mTable2;
  CTable mTable3;
};

} // namespace TdOrv
