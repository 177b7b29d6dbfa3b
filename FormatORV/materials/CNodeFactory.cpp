/*
 * Creates shader nodes from a kind and copies whole subtrees. A clone finds the kind of the
 * source, lets that class's copy constructor take the fields, then clones the children under the
 * new node and sets the id. shapeChildren decides how many children are followed, and one
 * CTreeWalk is shared by the entire recursion to watch its path and size. A new kind must be added
 * to kindOf, copyOwn, create and shapeChildren together.
 */
#include "CNodeFactory.h"

#include "CChessNode.h"
#include "CCustomNode.h"
#include "CFresnelNode.h"
#include "CGlazingNode.h"
#include "CLeafNode.h"
#include "CMappingNode.h"
#include "CTreeWalk.h"
#include "CTurbulenceNode.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

// The kind of a node, asked in the copy's order: chess, mapping, turbulence,
// leaf, custom, Fresnel, glazing.
ENodeType kindOf(ITCENode* node) {
  if (node->asChessNode()) return eChessNode;
  if (node->asMappingNode()) return eMappingNode;
  if (node->asTurbulenceNode()) return eTurbulenceNode;
  if (node->asLeafNode()) return eLeafNode;
  if (node->asCustomNode()) return eCustomNode;
  if (node->asFresnelNode()) return eFresnelNode;
  if (node->asGlazingNode()) return eGlazingNode;
  // A root node ends up here as well, because it is not among the kinds asked for.
  raiseError("Node is unknown");
}

// The source as the library's node class of its kind; a node of another
// making (none can be attached by a client, but the cast costs nothing) is unknown.
template <class C, class I>
const C& sourceOf(I* kind) {
  // The interface pointer is cast back to the concrete class because the copy constructors read
  // private fields of the source.
  const C* node = dynamic_cast<const C*>(kind);
  if (!node) raiseError("Node is unknown");
  return *node;
}

template <class C>
TOrvRef<ITCENode> handleOf(C* node) {
  // Going through CTCENode first selects the ITCENode that belongs to that base.
  return TOrvRef<ITCENode>(static_cast<ITCENode*>(static_cast<CTCENode*>(node)));
}

// A node of the kind with a copy of the source's own properties (no children).
TOrvRef<ITCENode> copyOwn(ENodeType type, ITCENode* source, ITCENode* parent) {
  switch (type) {
    case eChessNode:
      return handleOf(new CChessNode(sourceOf<CChessNode>(source->asChessNode()), parent));
    case eMappingNode:
      return handleOf(new CMappingNode(sourceOf<CMappingNode>(source->asMappingNode()), parent));
    case eTurbulenceNode:
      return handleOf(new CTurbulenceNode(sourceOf<CTurbulenceNode>(source->asTurbulenceNode()), parent));
    case eLeafNode:
      return handleOf(new CLeafNode(sourceOf<CLeafNode>(source->asLeafNode()), parent));
    case eFresnelNode:
      return handleOf(new CFresnelNode(sourceOf<CFresnelNode>(source->asFresnelNode()), parent));
    case eGlazingNode:
      return handleOf(new CGlazingNode(sourceOf<CGlazingNode>(source->asGlazingNode()), parent));
    case eCustomNode:
      return handleOf(new CCustomNode(sourceOf<CCustomNode>(source->asCustomNode()), parent));
    default:
      raiseError("Node is unknown");
  }
}

} // namespace

TOrvRef<ITCENode> CNodeFactory::create(ENodeType type, ITCENode* parent) {
  switch (type) {
    case eChessNode:
      return handleOf(new CChessNode(parent));
    case eMappingNode:
      return handleOf(new CMappingNode(parent));
    case eTurbulenceNode:
      return handleOf(new CTurbulenceNode(parent));
    case eLeafNode:
      return handleOf(new CLeafNode(parent));
    case eFresnelNode:
      return handleOf(new CFresnelNode(parent));
    case eGlazingNode:
      return handleOf(new CGlazingNode(parent));
    case eCustomNode:
      return handleOf(new CCustomNode(parent));
    default:
      raiseError("Node is unknown");
  }
}

int CNodeFactory::shapeChildren(ENodeType type) {
  // Children beyond the count given here are not copied by clone, and a chess node needs both of
  // its two.
  switch (type) {
    case eRootNode:
    case eMappingNode:
    case eTurbulenceNode:
    case eFresnelNode:
    case eGlazingNode:
      return 1;
    case eChessNode:
      return 2;
    case eCustomNode:
      return -1;
    default:
      // Leaf nodes come here, which ends the recursion.
      return 0;
  }
}

TOrvRef<ITCENode> CNodeFactory::clone(ITCENode* source, ITCENode* parent) {
  CTreeWalk walk;
  return clone(source, parent, walk);
}

TOrvRef<ITCENode> CNodeFactory::clone(ITCENode* source, ITCENode* parent, CTreeWalk& walk) {
  if (!source) raiseError("Node is NULL");
  // The step lives until this call returns, so the source stays on the walk while its descendants
  // are cloned.
  CTreeStep step(walk, source);
  const ENodeType type = kindOf(source);
  TOrvRef<ITCENode> copy = copyOwn(type, source, parent);
  copy->setUIValue(source->getUIValue());
  int count = shapeChildren(type);
  // Only custom nodes have no fixed shape; they are copied with as many children as the source has
  // now.
  if (count < 0) count = source->getNbChildren();
  for (int i = 0; i < count; ++i) {
    // The child gets the new node as its parent, not the source, so parent links in the copy stay
    // within the copy.
    TOrvRef<ITCENode> child = clone(source->getChild(static_cast<unsigned>(i)), copy.get(), walk);
    copy->addChild(child.get());
  }
  // The copy carries the same id as its source, so ids alone do not tell the two apart.
  copy->setId(*source->getId());
  return copy;
}

} // namespace TdOrv
