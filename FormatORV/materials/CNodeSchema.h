// The XML form of shader nodes: a node element ("Node", "SecondNode") with
// its "Type" label, its "Id" when not null, its "UI.Value" when not 0, the
// fields of its kind and its children by the kind's shape (chess: "Node" and
// "SecondNode"; mapping, turbulence, Fresnel, glazing: "Node"; custom: every
// child as "Node" inside "Childs"; leaf: none).
#pragma once
#include "CTreeWalk.h"
#include "CXMLCursor.h"
#include "ITCENode.h"
#include "TOrvRef.h"

namespace TdOrv {

class CNodeSchema {
public:
  // Adds the element `name` for node under the cursor's element. A missing
  // node or required child is a null-pointer error; a root or a node of
  // another making "Node is unknown".
  static TandrelXML::XIXMLElement* write(CXMLCursor& parent, const char* name, const ITCENode* node);
  // The node of a node element, made under parent; an empty handle when the
  // element's type makes no node (a root). Failures raise.
  static TOrvRef<ITCENode> read(const CXMLCursor& element, ITCENode* parent);

private:
  static TandrelXML::XIXMLElement* write(CXMLCursor& parent, const char* name, const ITCENode* node, CTreeWalk& walk);
  static TOrvRef<ITCENode> read(const CXMLCursor& element, ITCENode* parent, CTreeWalk& walk);
  static void readChild(const CXMLCursor& element, ITCENode* node, CTreeWalk& walk);
};

} // namespace TdOrv
