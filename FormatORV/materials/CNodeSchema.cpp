/*
 * Turns a tree of shader nodes into nested XML elements and builds it back by recursion. The
 * public write and read each start a fresh walk and hand it down through the levels. At each level
 * the node's type picks the concrete class, whose putFields or readFields handles the fields of
 * that kind, and a second switch on the type then recurses into the children. Both directions must
 * agree on the child layout, so a new node kind needs its case in withClass and a look at both
 * child switches.
 */
#include "CNodeSchema.h"

#include <cstring>

#include "CChessNode.h"
#include "CCustomNode.h"
#include "CFresnelNode.h"
#include "CGlazingNode.h"
#include "CLeafNode.h"
#include "CMappingNode.h"
#include "CNodeFactory.h"
#include "CTurbulenceNode.h"
#include "OrvLabels.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

using TandrelXML::XIXMLElement;

bool isNullId(const COrvUUID& id) {
  static const COrvUUID kNull{};
  return std::memcmp(&id, &kNull, sizeof id) == 0;
}

// The library's class of the node's kind; a node of another making (or a
// root) is unknown.
template <class C>
C& classOf(ITCENode* node) {
  // The cast gives null for a null node as well as for a foreign class, so both end in the same
  // error.
  C* typed = dynamic_cast<C*>(node);
  if (!typed) raiseError("Node is unknown");
  return *typed;
}

template <class F>
void withClass(ENodeType type, ITCENode* node, F&& body) {
  switch (type) {
    case eChessNode: body(classOf<CChessNode>(node)); break;
    case eMappingNode: body(classOf<CMappingNode>(node)); break;
    case eTurbulenceNode: body(classOf<CTurbulenceNode>(node)); break;
    case eLeafNode: body(classOf<CLeafNode>(node)); break;
    case eFresnelNode: body(classOf<CFresnelNode>(node)); break;
    case eGlazingNode: body(classOf<CGlazingNode>(node)); break;
    case eCustomNode: body(classOf<CCustomNode>(node)); break;
    default: raiseError("Node is unknown");
  }
}

} // namespace

XIXMLElement* CNodeSchema::write(CXMLCursor& parent, const char* name, const ITCENode* node) {
  CTreeWalk walk;
  return write(parent, name, node, walk);
}

TOrvRef<ITCENode> CNodeSchema::read(const CXMLCursor& element, ITCENode* parent) {
  CTreeWalk walk;
  return read(element, parent, walk);
}

XIXMLElement* CNodeSchema::write(CXMLCursor& parent, const char* name, const ITCENode* constNode, CTreeWalk& walk) {
  if (!constNode) raiseNullPointer("Shader node");
  // The step is a local of each recursive call, so steps nest exactly as the nodes do.
  CTreeStep step(walk, constNode);
  ITCENode* node = const_cast<ITCENode*>(constNode);
  const ENodeType type = node->getType();
  // Refused before parent.add, so a root leaves no empty element behind.
  if (type == eRootNode) raiseError("Node is unknown");
  CXMLCursor element = parent.at(parent.add(name));
  element.putLabel("Type", type, Labels::kNodeType);
  if (!isNullId(*node->getId())) element.putUUID("Id", *node->getId());
  if (node->getUIValue() != 0) element.putInt("UI.Value", node->getUIValue());
  withClass(type, node, [&](const auto& typed) { typed.putFields(element); });
  switch (type) {
    case eChessNode:
      write(element, "Node", node->getChild(0), walk);
      write(element, "SecondNode", node->getChild(1), walk);
      break;
    case eCustomNode: {
      // Added even for a node with no children, because read requires "Childs".
      CXMLCursor children = element.at(element.add("Childs"));
      const int count = node->getNbChildren();
      for (int i = 0; i < count; ++i) write(children, "Node", node->getChild(static_cast<unsigned>(i)), walk);
      break;
    }
    case eLeafNode:
      break;
    // Only the one-child kinds arrive here: withClass has already raised for a type it does not
    // know.
    default:
      write(element, "Node", node->getChild(0), walk);
  }
  return element.element();
}

void CNodeSchema::readChild(const CXMLCursor& element, ITCENode* node, CTreeWalk& walk) {
  TOrvRef<ITCENode> child = read(element, node, walk);
  // A child element whose type makes no node leaves a required child missing.
  if (!child) raiseNullPointer(nullptr);
  node->addChild(child.get());
}

TOrvRef<ITCENode> CNodeSchema::read(const CXMLCursor& nodeElement, ITCENode* parent, CTreeWalk& walk) {
  CTreeStep step(walk, nullptr);
  // A node element has up to some fifty children, each looked up by name.
  const CXMLCursor element = nodeElement.indexed();
  const int type = element.getLabel("Type", Labels::kNodeType);
  if (type == eRootNode) return {};
  TOrvRef<ITCENode> node = CNodeFactory::create(static_cast<ENodeType>(type), parent);
  COrvUUID id{};
  // Without an "Id" the node keeps the id it had after creation; write leaves out null ids.
  if (element.findUUID("Id", id)) node->setId(id);
  int uiValue = 0;
  if (element.findInt("UI.Value", uiValue)) node->setUIValue(uiValue);
  withClass(static_cast<ENodeType>(type), node.get(), [&](auto& typed) { typed.readFields(element); });
  switch (type) {
    case eChessNode:
      // "Node" goes in before "SecondNode" because write takes them back by index, as children 0
      // and 1.
      readChild(element.at(element.require("Node")), node.get(), walk);
      readChild(element.at(element.require("SecondNode")), node.get(), walk);
      break;
    case eCustomNode: {
      XIXMLElement* children = element.require("Childs");
      const TandrelXML::XMLKey& key = children->GetKey("Node");
      // Steps through the "Node" siblings in document order, which becomes the child order;
      // elements of other names are passed over.
      for (XIXMLElement* child = children->FindElement(key); child; child = child->GetNextSameName())
        readChild(element.at(child), node.get(), walk);
      break;
    }
    case eLeafNode:
      break;
    default:
      readChild(element.at(element.require("Node")), node.get(), walk);
  }
  return node;
}

} // namespace TdOrv
