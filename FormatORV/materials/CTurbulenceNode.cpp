/*
 * Builds a turbulence node from another's settings; the source's id is not carried over and the
 * reference count starts at zero.
 */
#include "CTurbulenceNode.h"

namespace TdOrv {

CTurbulenceNode::CTurbulenceNode(const CTurbulenceNode& source, ITCENode* parent)
    : TTCENode<ITurbulenceNode>(parent, source.getUIValue()),
      mOrigin(source.mOrigin),
      mAmplitude(source.mAmplitude),
      mDirection(source.mDirection),
      mSize(source.mSize),
      mTable(source.mTable) {}

} // namespace TdOrv
