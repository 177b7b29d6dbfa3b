// Making shader nodes by kind, and the deep copy of a subtree.
#pragma once
#include "ITCENode.h"
#include "TOrvRef.h"

namespace TdOrv {

class CTreeWalk;

class CNodeFactory {
public:
  // A new node of the kind with its defaults and the given parent, in a handle
  // holding one reference. The root kind and unknown kinds raise "Node is unknown".
  static TOrvRef<ITCENode> create(ENodeType type, ITCENode* parent);

  // A deep copy of source under parent: the kind's own properties, the UI
  // value, the children the kind's shape names and the id. Raises "Node is
  // NULL" for a missing node (source or a required child) and "Node is
  // unknown" for a root; a partly built copy is released. A tree that leads
  // back to a node being copied, or is too deep or too large, fails with the
  // texts of CTreeWalk.
  static TOrvRef<ITCENode> clone(ITCENode* source, ITCENode* parent);

  // The same, within a walk that is already under way.
  static TOrvRef<ITCENode> clone(ITCENode* source, ITCENode* parent, CTreeWalk& walk);

  // How many children a node of the kind carries when written or copied;
  // -1 for any number (custom nodes).
  static int shapeChildren(ENodeType type);
};

} // namespace TdOrv
