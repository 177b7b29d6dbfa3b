/*
 * Keeps the sibling and parent links that every node kind inherits. Moves between parents go
 * through the parent element, which owns the chain; a node touches only its own two pointers.
 */
#include "XCXMLNode.h"

#include "OrvRaise.h"
#include "XCXMLElement.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLNode::XCXMLNode() : mNext(nullptr), mParent(nullptr) {}

// The derived part is already destroyed here, so virtual calls made on this node during
// RemoveChild reach XCXMLNode's versions.
XCXMLNode::~XCXMLNode() {
  if (!mParent) return;
  try {
    mParent->RemoveChild(this);
  } catch (...) {
    ReportDestructorFailure("XCXMLNode::~XCXMLNode");
  }
}

XCXMLNode* XCXMLNode::From(XIXMLNode* node) {
  if (!node) return nullptr;
  XCXMLNode* impl = dynamic_cast<XCXMLNode*>(node);
  if (!impl) TdOrv::raiseNullPointer("XCXMLNode - node of another toolkit");
  return impl;
}

const XCXMLNode* XCXMLNode::From(const XIXMLNode* node) {
  return From(const_cast<XIXMLNode*>(node));
}

void XCXMLNode::Delete() { delete this; }

XIXMLNode* XCXMLNode::GetNext() { return mNext; }

void XCXMLNode::SetNext(XIXMLNode* node) {
  mNext = From(node);
  if (mParent) mParent->ForgetLastChild();
}

XIXMLElement* XCXMLNode::GetParent() { return mParent; }

XIXMLNode* XCXMLNode::SetParent(XIXMLElement* parent) {
  XCXMLElement* target = XCXMLElement::From(parent);
  if (target == mParent && !target) return this;
  // Checked before the unlink, so a refused move leaves the node under its old parent.
  if (target) target->CheckChild(this);
  if (mParent) mParent->RemoveChild(this);
  if (target) target->LinkChild(this);
  return this;
}

int XCXMLNode::GetIndex() { return mParent ? mParent->IndexOf(this) : -1; }

} // namespace TandrelXML
