// A document tree: owns its root, and through it every node.
#pragma once

#include "XCXMLRoot.h"

namespace TandrelXML {

class XCXMLTree {
public:
  XCXMLTree();
  ~XCXMLTree();
  XCXMLTree(const XCXMLTree&) = delete;
  XCXMLTree& operator=(const XCXMLTree&) = delete;

  XCXMLRoot* GetRoot() const { return mRoot; }

private:
  XCXMLRoot* mRoot;
};

} // namespace TandrelXML
