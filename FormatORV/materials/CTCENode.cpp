#include "CTCENode.h"

#include "CProperty.h"
#include "OrvRaise.h"

namespace TdOrv {

CTCENode::~CTCENode() { releaseChildren(); }

namespace {

// Children whose release is still to come, while one destruction drains
// them: a node destroyed inside that destruction hands its children over
// instead of releasing them itself, so a chain of any length is destroyed
// without one stack frame per level.
thread_local std::vector<ITCENode*>* tPending = nullptr;

} // namespace

void CTCENode::releaseChildren() {
  std::vector<ITCENode*> children;
  children.swap(mChildren);
  for (ITCENode* child : children) {
    if (!child) continue;
    // A child that outlives this node through another reference must not keep
    // a link to a destroyed parent.
    if (child->getParent() == this) child->setParent(nullptr);
  }
  if (tPending) {
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (*it) tPending->push_back(*it);
    return;
  }
  std::vector<ITCENode*> pending;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it) pending.push_back(*it);
  tPending = &pending;
  while (!pending.empty()) {
    ITCENode* child = pending.back();
    pending.pop_back();
    child->release();
  }
  tPending = nullptr;
}

ITCENode* CTCENode::getChild(unsigned index) {
  return index < mChildren.size() ? mChildren[index] : nullptr;
}

const ITCENode* CTCENode::getChild(unsigned index) const {
  return index < mChildren.size() ? mChildren[index] : nullptr;
}

void CTCENode::setChild(unsigned index, ITCENode* node) {
  if (index > mChildren.size()) return;
  if (index == mChildren.size()) {
    addChild(node);
    return;
  }
  // Reference the new node before releasing the old one: if both are the same node with one
  // reference, the other order would delete it.
  if (node) node->addRef();
  ITCENode* old = mChildren[index];
  mChildren[index] = node;
  if (old) old->release();
}

void CTCENode::addChild(ITCENode* node) {
  mChildren.push_back(node);
  if (node) node->addRef();
}

void CTCENode::removeChild(unsigned index) {
  if (index >= mChildren.size()) return;
  ITCENode* old = mChildren[index];
  mChildren.erase(mChildren.begin() + index);
  if (old) old->release();
}

void CTCENode::reportNodeMessage(const char* text) {
  // The search starts at this node itself, so a root node finds its own document.
  ITCENode* node = this;
  IRootNode* root = nullptr;
  while (node && !(root = node->asRootNode())) node = node->getParent();
  if (!root) raiseNullPointer("Root node is NULL");
  IDocument* document = CProperty::documentOfRoot(root);
  if (!document) raiseNullPointer("Document is NULL");
  document->message(text);
}

} // namespace TdOrv
