/*
 * Copies a chess node and moves its fields to and from XML. putFields and readFields mirror each
 * other: they share element names, the geometry label table and the axis exchange, so a change to
 * one needs the same change in the other.
 */
#include "CChessNode.h"
#include "CXMLCursor.h"

namespace TdOrv {

CChessNode::CChessNode(const CChessNode& source, ITCENode* parent)
    : TTCENode<IChessNode>(parent, source.getUIValue()),
      mOrigin(source.mOrigin),
      mXAxis(source.mXAxis),
      mYAxis(source.mYAxis),
      mZAxis(source.mZAxis),
      mSize(source.mSize),
      mProportion(source.mProportion),
      mChecker(source.mChecker),
      mSmooth(source.mSmooth),
      mGeometry(source.mGeometry),
      mTable1(source.mTable1),
      mTable2(source.mTable2),
      mTable3(source.mTable3) {}

namespace {

// A table as a float list, and back.
void putTable(CXMLCursor& node, const char* name, const CTable& table) {
  // Bound by reference, so the values go to the cursor from the table's own storage without an
  // intermediate copy.
  const std::vector<float>& values = table.values();
  node.putFloats(name, values.data(), static_cast<int>(values.size()));
}

} // namespace

// With the document's legacy axes "Y.Axis" carries the Z axis and "Z.Axis"
// the Y axis, both ways (on top of the vector encoding's own exchange).
void CChessNode::putFields(CXMLCursor& node) const {
  // A cursor without a document counts as having no legacy axes, so nothing is exchanged.
  const bool exchange = node.document() && node.document()->legacyAxes();
  node.putVector("Origin", mOrigin);
  node.putVector("X.Axis", mXAxis);
  // With legacy axes, a Y axis of (0,1,0) and a Z axis of (0,0,1) are handed over as "Y.Axis"
  // (0,0,1) and "Z.Axis" (0,1,0).
  node.putVector("Y.Axis", exchange ? mZAxis : mYAxis);
  node.putVector("Z.Axis", exchange ? mYAxis : mZAxis);
  node.putVector("Size", mSize);
  node.putVector("Proportion", mProportion);
  node.putBool("Checker", mChecker);
  node.putBool("Smooth", mSmooth);
  node.putLabel("Geometry", mGeometry, Labels::kChessGeometry);
  putTable(node, "Table1", mTable1);
  putTable(node, "Table2", mTable2);
  putTable(node, "Table3", mTable3);
}

void CChessNode::readFields(const CXMLCursor& node) {
  const bool exchange = node.document() && node.document()->legacyAxes();
  setOrigin(node.getVector("Origin"));
  setXAxis(node.getVector("X.Axis"));
  const COrvVector second = node.getVector("Y.Axis");
  const COrvVector third = node.getVector("Z.Axis");
  // Applying the same exchange a second time undoes it, so each axis returns to its own field.
  setYAxis(exchange ? third : second);
  setZAxis(exchange ? second : third);
  setSize(node.getVector("Size"));
  setProportion(node.getVector("Proportion"));
  setChecker(node.getBool("Checker"));
  setSmooth(node.getBool("Smooth"));
  setGeometry(node.getLabel("Geometry", Labels::kChessGeometry));
  mTable1.setValues(node.getFloats("Table1"));
  mTable2.setValues(node.getFloats("Table2"));
  mTable3.setValues(node.getFloats("Table3"));
}

} // namespace TdOrv
