#include "CNodeFactory.h"

#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNotAvailable = "Not available in this build";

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
  raiseError("Node is unknown");
}

// A node of the kind with a copy of the source's own properties (no children).
TOrvRef<ITCENode> copyOwn(ENodeType type, ITCENode* /*source*/, ITCENode* /*parent*/) {
  switch (type) {
    case eChessNode:
    case eMappingNode:
    case eTurbulenceNode:
    case eLeafNode:
    case eFresnelNode:
    case eGlazingNode:
    case eCustomNode:
      raiseError(kNotAvailable);
    default:
      raiseError("Node is unknown");
  }
}

} // namespace

TOrvRef<ITCENode> CNodeFactory::create(ENodeType type, ITCENode* /*parent*/) {
  switch (type) {
    case eChessNode:
    case eMappingNode:
    case eTurbulenceNode:
    case eLeafNode:
    case eFresnelNode:
    case eGlazingNode:
    case eCustomNode:
      raiseError(kNotAvailable);
    default:
      raiseError("Node is unknown");
  }
}

int CNodeFactory::shapeChildren(ENodeType type) {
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
      return 0;
  }
}

TOrvRef<ITCENode> CNodeFactory::clone(ITCENode* source, ITCENode* parent) {
  if (!source) raiseError("Node is NULL");
  const ENodeType type = kindOf(source);
  TOrvRef<ITCENode> copy = copyOwn(type, source, parent);
  copy->setUIValue(source->getUIValue());
  int count = shapeChildren(type);
  if (count < 0) count = source->getNbChildren();
  for (int i = 0; i < count; ++i) {
    TOrvRef<ITCENode> child = clone(source->getChild(static_cast<unsigned>(i)), copy.get());
    copy->addChild(child.get());
  }
  copy->setId(*source->getId());
  return copy;
}

} // namespace TdOrv
