/*
 * Copies a chess node member by member, so a field added to the class keeps its default in copies
 * until it is listed here too.
 */
#include "CChessNode.h"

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

} // namespace TdOrv
