// Joins a node-kind interface with the node base: getTCENode, getType and the
// one kind cast that answers for this kind.
#pragma once
#include <type_traits>

#include "CTCENode.h"
#include "IRootNode.h"
#include "TOrvFrontier.h"

namespace TdOrv {

// The kind constant of each node-kind interface.
template <class I> struct TNodeKind;
// The primary template has no definition, so a node kind without a line here fails to compile when
// getType needs its constant.
template <> struct TNodeKind<IRootNode> { static constexpr ENodeType value = eRootNode; };
template <> struct TNodeKind<IChessNode> { static constexpr ENodeType value = eChessNode; };
template <> struct TNodeKind<IMappingNode> { static constexpr ENodeType value = eMappingNode; };
template <> struct TNodeKind<ITurbulenceNode> { static constexpr ENodeType value = eTurbulenceNode; };
template <> struct TNodeKind<ILeafNode> { static constexpr ENodeType value = eLeafNode; };
template <> struct TNodeKind<IFresnelNode> { static constexpr ENodeType value = eFresnelNode; };
template <> struct TNodeKind<IGlazingNode> { static constexpr ENodeType value = eGlazingNode; };
template <> struct TNodeKind<ICustomNode> { static constexpr ENodeType value = eCustomNode; };

template <class I>
class TTCENode : public TOrvFrontier<I>, public CTCENode {
public:
  explicit TTCENode(ITCENode* parent, int uiValue = 0) : CTCENode(parent, uiValue) {}

  // The interface and the node base are separate parts of the object, so their addresses can
  // differ; the cast picks the node part.
  ITCENode* getTCENode() override { return static_cast<CTCENode*>(this); }
  const ITCENode* getTCENode() const override { return static_cast<const CTCENode*>(this); }

  ENodeType getType() const override { return TNodeKind<I>::value; }

  // For TTCENode<ITurbulenceNode> this returns null, and reportNodeMessage then climbs on to the
  // parent; a root node ends that climb.
  IRootNode* asRootNode() override { return as<IRootNode>(); }
  IChessNode* asChessNode() override { return as<IChessNode>(); }
  IMappingNode* asMappingNode() override { return as<IMappingNode>(); }
  ITurbulenceNode* asTurbulenceNode() override { return as<ITurbulenceNode>(); }
  ILeafNode* asLeafNode() override { return as<ILeafNode>(); }
  IFresnelNode* asFresnelNode() override { return as<IFresnelNode>(); }
  IGlazingNode* asGlazingNode() override { return as<IGlazingNode>(); }
  ICustomNode* asCustomNode() override { return as<ICustomNode>(); }

private:
  // The choice is made at compile time because the branch not taken is dropped: with a plain if,
  // returning this as an unrelated J would not compile.
  template <class J>
  J* as() {
    if constexpr (std::is_same_v<I, J>)
      return this;
    else
      return nullptr;
  }
};

} // namespace TdOrv
