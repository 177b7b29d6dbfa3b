// A node of a material's shader tree. Nodes are reference counted: the parent's
// child list holds one reference per entry and a TOrvRef handle holds one.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

// The node kinds; the XML format writes their labels ("Root", "Chess", ...).
enum ENodeType : int {
  eRootNode = 0,
  eChessNode = 1,
  eMappingNode = 2,
  eTurbulenceNode = 3,
  eLeafNode = 4,
  eFresnelNode = 5,
  eGlazingNode = 6,
  eCustomNode = 7
};

class IRootNode;
class IChessNode;
class IMappingNode;
class ITurbulenceNode;
class ILeafNode;
class IFresnelNode;
class IGlazingNode;
class ICustomNode;

class ITCENode {
public:
  virtual void addRef() = 0;
  // Destroys the node when the count reaches 0.
  virtual void release() = 0;
  // The node given at creation (or by setParent); attaching does not change it.
  virtual ITCENode* getParent() const = 0;
  virtual void setParent(ITCENode* parent) = 0;
  virtual int getNbChildren() const = 0;
  // Null when index is not below the count.
  virtual ITCENode* getChild(unsigned index) = 0;
  virtual const ITCENode* getChild(unsigned index) const = 0;
  // Below the count: replaces (and releases) the old child; equal: appends;
  // above: nothing.
  virtual void setChild(unsigned index, ITCENode* node) = 0;
  // Appends; a null node makes an empty entry.
  virtual void addChild(ITCENode* node) = 0;
  // Below the count: removes and releases the child; else nothing.
  virtual void removeChild(unsigned index) = 0;
  virtual const COrvUUID* getId() const = 0;
  virtual void setId(const COrvUUID& id) = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  virtual ENodeType getType() const = 0;
  // Each gives the node's interface of that kind, or null for another kind.
  virtual IRootNode* asRootNode() = 0;
  virtual IChessNode* asChessNode() = 0;
  virtual IMappingNode* asMappingNode() = 0;
  virtual ITurbulenceNode* asTurbulenceNode() = 0;
  virtual ILeafNode* asLeafNode() = 0;
  virtual IFresnelNode* asFresnelNode() = 0;
  virtual IGlazingNode* asGlazingNode() = 0;
  virtual ICustomNode* asCustomNode() = 0;
  // Reserved for later kinds; null for every node.
  virtual void* asReservedNode1() = 0;
  virtual void* asReservedNode2() = 0;
  virtual void* asReservedNode3() = 0;
  virtual void* asReservedNode4() = 0;

protected:
  ~ITCENode() {}
};

} // namespace TdOrv
