#include "CCustomNode.h"

#include <cstring>
#include <exception>

#include "CNodeReport.h"
#include "CXMLCursor.h"
#include "CXMLParser.h"
#include "OrvRaise.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

constexpr const char* kDataName = "Custom.Data";
constexpr const char* kClassName = "Class";

// The "Class" attribute, found by name so that an element of any tree is
// looked at without touching that tree's key table.
TandrelXML::XIXMLAttribute* classOf(TandrelXML::XIXMLElement* element) {
  for (TandrelXML::XIXMLAttribute* attribute = element->GetFirstAttribute(); attribute;
       attribute = attribute->GetNext()) {
    const char* name = attribute->GetName();
    if (name && std::strcmp(name, kClassName) == 0) return attribute;
  }
  return nullptr;
}

// The number of element levels of the subtree (1 for an element without
// child elements), walked without recursion so that any depth is measured.
int levelsOf(TandrelXML::XIXMLElement* top) {
  int levels = 1, depth = 1;
  TandrelXML::XIXMLElement* element = top->GetFirstElement();
  if (element) depth = 2;
  while (element) {
    if (depth > levels) levels = depth;
    if (TandrelXML::XIXMLElement* child = element->GetFirstElement()) {
      element = child;
      ++depth;
      continue;
    }
    while (element != top && !element->GetNextElement()) {
      element = element->AsNode()->GetParent();
      --depth;
    }
    if (element == top) break;
    element = element->GetNextElement();
  }
  return levels;
}

// The number of element levels above an element (0 for a child of a root).
int levelsAbove(TandrelXML::XIXMLElement* element) {
  int levels = 0;
  for (TandrelXML::XIXMLElement* parent = element->AsNode()->GetParent(); parent && parent->AsNode()->GetParent();
       parent = parent->AsNode()->GetParent())
    ++levels;
  return levels;
}

} // namespace

CCustomNode::CCustomNode(ITCENode* parent, int uiValue)
    : TTCENode<ICustomNode>(parent, uiValue), mTree(new TandrelXML::XCXMLTree) {
  TandrelXML::XCXMLRoot* root = mTree->GetRoot();
  mData = root->AddElement(root->GetKey(kDataName));
  mData->AddAttribute(root->GetKey(kClassName), "Unknown");
}

CCustomNode::CCustomNode(const CCustomNode& source, ITCENode* parent)
    : CCustomNode(parent, source.getUIValue()) {
  // Data whose "Class" a client removed is refused (with its message); the
  // copy then keeps the new node's data.
  initWithXML(source.mData);
}

CCustomNode::~CCustomNode() = default;

bool CCustomNode::initWithXML(TandrelXML::XIXMLElement* customData) {
  const char* name = customData ? customData->GetName() : nullptr;
  // Data deeper than a document can carry would not read back (and could
  // not be copied safely).
  if (!name || std::strcmp(name, kDataName) != 0 || !classOf(customData) ||
      levelsOf(customData) > TandrelXML::CXMLParser::kMaxDepth) {
    reportFromNode(*this, "ICustomNode::initWithXML - invalid parameter");
    return false;
  }
  // The copy is made before the old data goes, so that the node's own data
  // may be given.
  TandrelXML::XIXMLNode* copy = nullptr;
  try {
    copy = customData->AsNode()->CopyTo(mTree->GetRoot());
  } catch (const std::exception&) {
    reportFromNode(*this, "ICustomNode::initWithXML - invalid parameter");
    return false;
  }
  mData->AsNode()->Delete();
  mData = copy->AsElement();
  return true;
}

const char* CCustomNode::getClass() const {
  TandrelXML::XIXMLAttribute* attribute = classOf(mData);
  if (!attribute) {
    reportFromNode(*this, "ICustomNode::getClass - data integrity failed");
    return nullptr;
  }
  return attribute->GetValue();
}

void CCustomNode::setClass(const char* name) {
  TandrelXML::XIXMLAttribute* attribute = classOf(mData);
  if (!attribute) {
    reportFromNode(*this, "ICustomNode::setClass - data integrity failed");
    return;
  }
  attribute->SetValue(name ? name : "");
}

void CCustomNode::putFields(CXMLCursor& node) const {
  // The copy must stay within the nesting a document reader accepts.
  if (levelsAbove(node.element()) + 1 + levelsOf(mData) > TandrelXML::CXMLParser::kMaxDepth)
    TdOrv::raiseError("Custom node data nested too deeply");
  mData->AsNode()->CopyTo(node.element());
}

void CCustomNode::readFields(const CXMLCursor& node) { initWithXML(node.require(kDataName)); }

} // namespace TdOrv
