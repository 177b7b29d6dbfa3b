/*
 * Implements the tree's inner nodes: each element owns a singly linked list of attributes and one
 * of child nodes. Both lists keep a pointer to a recent last entry, so appending rarely walks the
 * list. New nodes are checked, then linked; removing one only unlinks it and leaves it to the
 * caller. Names are keys from a table found at the top of the tree, which is why an element must
 * be linked before its contents can be named. Writing, copying and deleting recurse through the
 * children.
 */
#include "XCXMLElement.h"

#include <cstring>
#include <memory>

#include "CHashKey.h"
#include "OrvRaise.h"
#include "XCXMLAttribute.h"
#include "XCXMLComment.h"
#include "XCXMLData.h"
#include "XCXMLDocType.h"
#include "XCXMLPI.h"
#include "XCXMLTree.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLElement::XCXMLElement(const XMLKey& name)
    : mName(name), mFirstChild(nullptr), mFirstAttribute(nullptr), mLastChild(nullptr),
      mLastAttribute(nullptr) {}

XCXMLElement::~XCXMLElement() {
  // Deleting children runs their destructors in turn, and an exception must not leave this one.
  try {
    DeleteContents();
  } catch (...) {
    ReportDestructorFailure("XCXMLElement::~XCXMLElement");
  }
}

void XCXMLElement::DeleteContents() {
  while (mFirstAttribute) {
    XCXMLAttribute* attribute = mFirstAttribute;
    // The head moves on and the links are cleared before the delete, so the attribute's destructor
    // finds no element and doesn't call RemoveAttribute on a list being torn down.
    mFirstAttribute = attribute->mNext;
    attribute->mNext = nullptr;
    attribute->mElement = nullptr;
    delete attribute;
  }
  mLastAttribute = nullptr;
  while (mFirstChild) {
    XCXMLNode* child = mFirstChild;
    mFirstChild = child->mNext;
    child->mNext = nullptr;
    child->mParent = nullptr;
    delete child;
  }
  mLastChild = nullptr;
}

XCXMLElement* XCXMLElement::From(XIXMLElement* element) {
  if (!element) return nullptr;
  XCXMLElement* impl = dynamic_cast<XCXMLElement*>(element);
  if (!impl) TdOrv::raiseNullPointer("XCXMLElement - element of another toolkit");
  return impl;
}

// ---- Writing

void XCXMLElement::Write(XIXMLWriteStream* stream) {
  XCXMLWriter writer(stream, true);
  Write(writer, 0);
}

void XCXMLElement::Write(XCXMLWriter& writer, int indent) {
  writer.NewLine(indent);
  writer.Write("<", 1);
  writer.Write(mName);
  // With two or more attributes each gets its own line, one level deeper than the tag; a single
  // attribute stays on the tag's line.
  bool ownLines = mFirstAttribute && mFirstAttribute->mNext;
  for (XCXMLAttribute* a = mFirstAttribute; a; a = a->mNext) {
    if (ownLines) writer.NewLine(indent + 1);
    a->Write(writer);
  }
  if (!mFirstChild) {
    writer.Write("/>", 2);
    return;
  }
  writer.Write(">", 1);
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext) child->Write(writer, indent + 1);
  // After a text node the writer's mSkipNewLine flag is set, which keeps <a>hi</a> on one line and
  // adds no whitespace to the text.
  writer.NewLine(indent);
  writer.Write("</", 2);
  writer.Write(mName);
  writer.Write(">", 1);
}

// ---- Keys

const XMLKey& XCXMLElement::GetKey(const char* name) {
  // Only the topmost element supplies the key table, so a detached element, or one under a
  // detached parent, raises here.
  XCXMLElement* top = this;
  while (top->mParent) top = top->mParent;
  CHashKey* keys = top->KeyTable();
  if (!keys) TdOrv::raiseNullPointer("XCXMLElement::GetKey - element isn't in a tree");
  return keys->GetKey(name);
}

void XCXMLElement::SetName(const XMLKey& key) {
  if (!key) TdOrv::raiseNullPointer("XCXMLElement::SetName - key");
  mName = key;
}

// ---- Children

bool XCXMLElement::IsInSubtree(XCXMLElement* element) {
  // Climbs from the element instead of searching downwards, so the cost is its depth. An element
  // counts as part of its own subtree.
  for (XCXMLElement* e = element; e; e = e->mParent)
    if (e == this) return true;
  return false;
}

void XCXMLElement::CheckChild(XCXMLNode* node) {
  if (!node) TdOrv::raiseNullPointer(nullptr);
  // An element may hold one data node. Finding the node itself already in place is no conflict.
  if (node->DataImpl()) {
    XIXMLData* existing = GetData();
    if (existing && existing->AsNode() != node) TdOrv::raiseError("Only one data node for an element");
  }
  // Refuses a node that is this element or one of its ancestors; linking it would make a cycle,
  // and the climbs and recursive walks would not end.
  if (XCXMLElement* element = node->ElementImpl())
    if (element->IsInSubtree(this)) TdOrv::raiseAssertion(nullptr);
}

XCXMLNode* XCXMLElement::LastChild() {
  // mLastChild is a hint: it may be null or lag behind, but it must point into this list. With
  // children A, B, C and the hint on B, the walk goes on to C and stores it.
  XCXMLNode* last = mLastChild ? mLastChild : mFirstChild;
  if (last)
    while (last->mNext) last = last->mNext;
  mLastChild = last;
  return last;
}

void XCXMLElement::LinkChild(XCXMLNode* node) {
  // Does no checking and takes the node out of no other list; callers must pass an unlinked node
  // that CheckChild would accept.
  XCXMLNode* last = LastChild();
  if (last)
    last->mNext = node;
  else
    mFirstChild = node;
  node->mParent = this;
  node->mNext = nullptr;
  mLastChild = node;
}

template <class T> T* XCXMLElement::Adopt(T* node) {
  // Owns the node from the start, so it is destroyed if CheckChild raises, and gives it up only
  // once the list holds it.
  std::unique_ptr<T> guard(node);
  CheckChild(node);
  LinkChild(node);
  return guard.release();
}

XIXMLNode* XCXMLElement::AppendChild(XIXMLNode* node) {
  XCXMLNode* child = XCXMLNode::From(node);
  if (!child) TdOrv::raiseNullPointer(nullptr);
  // A node still linked elsewhere must be removed there first, or two lists would share it.
  if (child->mParent || child->mNext) TdOrv::raiseAssertion(nullptr);
  return child->SetParent(this);
}

void XCXMLElement::RemoveChild(XIXMLNode* node) {
  XCXMLNode* child = XCXMLNode::From(node);
  XCXMLNode* previous = nullptr;
  XCXMLNode* current = mFirstChild;
  while (current && current != child) {
    previous = current;
    current = current->mNext;
  }
  // A null node also ends up here, because the search then runs off the end of the list.
  if (!current || !child) TdOrv::raiseAssertion(nullptr);
  if (previous)
    previous->mNext = child->mNext;
  else
    mFirstChild = child->mNext;
  // The hint steps back so that it can't point to a node the caller may now delete; it becomes
  // null when the first child is removed.
  if (mLastChild == child) mLastChild = previous;
  child->mNext = nullptr;
  child->mParent = nullptr;
}

// Only reorders nodes that are already children of this element; a null `before` moves the node to
// the end. With A, B, C, inserting C before A gives C, A, B.
void XCXMLElement::InsertBefore(XIXMLNode* node, XIXMLNode* before) {
  XCXMLNode* child = XCXMLNode::From(node);
  XCXMLNode* target = XCXMLNode::From(before);
  if (!child) TdOrv::raiseAssertion(nullptr);
  if (child == target) return;
  if (child->mParent == this && child->mNext == target) return;
  if (child->mParent != this || IndexOf(child) < 0) TdOrv::raiseAssertion(nullptr);
  if (target && (target->mParent != this || IndexOf(target) < 0)) TdOrv::raiseNullPointer(nullptr);
  // All checks come before this line, so a refused call leaves the list unchanged.
  RemoveChild(child);
  if (!target) {
    LinkChild(child);
    return;
  }
  XCXMLNode* previous = nullptr;
  for (XCXMLNode* current = mFirstChild; current != target; current = current->mNext) previous = current;
  if (previous)
    previous->mNext = child;
  else
    mFirstChild = child;
  child->mNext = target;
  child->mParent = this;
}

// Counts nodes of every kind, unlike GetElement, which counts elements only.
int XCXMLElement::IndexOf(const XIXMLNode* node) {
  if (!node) return -1;
  int index = 0;
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext, ++index)
    if (static_cast<const XIXMLNode*>(child) == node) return index;
  return -1;
}

// ---- Attributes

XCXMLAttribute* XCXMLElement::LastAttribute() {
  // Works like LastChild. XCXMLAttribute::SetNext calls ForgetLastAttribute because relinking can
  // leave this hint outside the list.
  XCXMLAttribute* last = mLastAttribute ? mLastAttribute : mFirstAttribute;
  if (last)
    while (last->mNext) last = last->mNext;
  mLastAttribute = last;
  return last;
}

void XCXMLElement::LinkAttribute(XCXMLAttribute* attribute) {
  XCXMLAttribute* last = LastAttribute();
  if (last)
    last->mNext = attribute;
  else
    mFirstAttribute = attribute;
  attribute->mElement = this;
  attribute->mNext = nullptr;
  mLastAttribute = attribute;
}

XIXMLAttribute* XCXMLElement::AddAttribute(const XMLKey& key, const char* value) {
  if (!key) TdOrv::raiseNullPointer("XCXMLElement::AddAttribute - key");
  // Names aren't checked for duplicates: both attributes stay in the list, and FindAttribute
  // returns the one added first.
  XCXMLAttribute* attribute = new XCXMLAttribute(key, value);
  LinkAttribute(attribute);
  return attribute;
}

void XCXMLElement::RemoveAttribute(XIXMLAttribute* attribute) {
  XCXMLAttribute* target = XCXMLAttribute::From(attribute);
  XCXMLAttribute* previous = nullptr;
  XCXMLAttribute* current = mFirstAttribute;
  while (current && current != target) {
    previous = current;
    current = current->mNext;
  }
  if (!current || !target) TdOrv::raiseNullPointer(nullptr);
  if (previous)
    previous->mNext = target->mNext;
  else
    mFirstAttribute = target->mNext;
  if (mLastAttribute == target) mLastAttribute = previous;
  target->mNext = nullptr;
  // With mElement cleared, deleting the attribute later doesn't lead back here.
  target->mElement = nullptr;
}

XIXMLAttribute* XCXMLElement::GetFirstAttribute() { return mFirstAttribute; }

XIXMLAttribute* XCXMLElement::FindAttribute(const XMLKey& key) {
  for (XCXMLAttribute* a = mFirstAttribute; a; a = a->mNext)
    if (a->mName == key) return a;
  return nullptr;
}

bool XCXMLElement::HasAttributeValue(const XMLKey& key, const char* text) {
  XIXMLAttribute* attribute = FindAttribute(key);
  // A missing attribute and a null text both give false, so neither reaches strcmp.
  return attribute && text && std::strcmp(attribute->GetValue(), text) == 0;
}

// ---- New children

XIXMLPI* XCXMLElement::AddPI(const char* target, const char* data) {
  return Adopt(new XCXMLPI(target, data));
}

XIXMLComment* XCXMLElement::AddComment(const char* text) { return Adopt(new XCXMLComment(text)); }

XIXMLDocType* XCXMLElement::AddDocType(const XMLKey& key, const char* publicId, const char* systemId,
                                       const char* subset) {
  if (!key) TdOrv::raiseNullPointer("XCXMLElement::AddDocType - key");
  return Adopt(new XCXMLDocType(key, publicId, systemId, subset));
}

XIXMLData* XCXMLElement::AddData(XIXMLData::IXMLCData* provider) {
  if (!provider) TdOrv::raiseError(nullptr);
  XCXMLData* data;
  try {
    if (GetData()) TdOrv::raiseError("Only one data node for an element");
    data = new XCXMLData(provider);
  } catch (...) {
    // The provider belongs to this call from the start, so it is deleted on failure as well. Once
    // the data node exists, that node deletes it instead, also when Adopt fails.
    provider->Delete();
    throw;
  }
  return Adopt(data);
}

XIXMLData* XCXMLElement::AddData(const char* text) {
  if (GetData()) TdOrv::raiseError("Only one data node for an element");
  return Adopt(new XCXMLData(text));
}

XIXMLElement* XCXMLElement::AddElement(const XMLKey& key) { return AddElementImpl(key); }

XCXMLElement* XCXMLElement::AddElementImpl(const XMLKey& key) {
  if (!key) TdOrv::raiseNullPointer("XCXMLElement::AddElement - key");
  XCXMLElement* element = new XCXMLElement(key);
  // Links directly, without Adopt: a new element is not a data node and has no descendants, so
  // neither rule in CheckChild could refuse it.
  LinkChild(element);
  return element;
}

// ---- Navigation

XIXMLData* XCXMLElement::GetData() {
  // CheckChild admits only one data node, so the first one found is the answer.
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext)
    if (XCXMLData* data = child->DataImpl()) return data;
  return nullptr;
}

const XIXMLData* XCXMLElement::GetData() const { return const_cast<XCXMLElement*>(this)->GetData(); }

XIXMLNode* XCXMLElement::GetFirstChild() { return mFirstChild; }

XIXMLElement* XCXMLElement::GetFirstElement() {
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext)
    if (XCXMLElement* element = child->ElementImpl()) return element;
  return nullptr;
}

XIXMLElement* XCXMLElement::GetNextElement() {
  for (XCXMLNode* node = NextImpl(); node; node = node->NextImpl())
    if (XCXMLElement* element = node->ElementImpl()) return element;
  return nullptr;
}

XIXMLElement* XCXMLElement::FindElement(const XMLKey& key) {
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext) {
    XCXMLElement* element = child->ElementImpl();
    if (element && element->mName == key) return element;
  }
  return nullptr;
}

XIXMLElement* XCXMLElement::GetNextSameName() {
  // Starts after this element, so repeated calls visit each later sibling of the same name once
  // and end with null.
  for (XCXMLNode* node = NextImpl(); node; node = node->NextImpl()) {
    XCXMLElement* element = node->ElementImpl();
    if (element && element->mName == mName) return element;
  }
  return nullptr;
}

int XCXMLElement::CountElements() {
  int count = 0;
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext)
    if (child->ElementImpl()) ++count;
  return count;
}

XIXMLElement* XCXMLElement::GetElement(int n) {
  if (n < 0) return nullptr;
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext) {
    XCXMLElement* element = child->ElementImpl();
    // n drops only when the child is an element. For children text, b, c and n = 1, the text is
    // passed over, b takes n to 0, and c is returned.
    if (element && n-- == 0) return element;
  }
  return nullptr;
}

// ---- Copying

XIXMLNode* XCXMLElement::CopyTo(XIXMLElement* element) {
  XCXMLElement* target = From(element);
  if (!target) TdOrv::raiseNullPointer("XCXMLElement::CopyTo - element");
  if (IsInSubtree(target)) {
    // Copying into its own subtree would copy the copy as it grows: copy
    // into a scratch tree first.
    XCXMLTree scratch;
    // The scratch root lies outside this subtree, so the inner call takes the direct path below.
    // The second copy takes its keys from the target, so nothing in the result refers to the
    // scratch tree, which is destroyed on return.
    XIXMLNode* first = CopyTo(scratch.GetRoot());
    return first->CopyTo(target);
  }
  // The copy is linked before it is filled, because copying attributes and children calls GetKey
  // on it, which has to climb to the target's top element.
  XCXMLElement* copy = target->AddElementImpl(target->GetKey(mName));
  for (XCXMLAttribute* a = mFirstAttribute; a; a = a->mNext) a->CopyTo(copy);
  for (XCXMLNode* child = mFirstChild; child; child = child->mNext) child->CopyTo(copy);
  return copy;
}

} // namespace TandrelXML
