#include "CCustomNode.h"

#include <cstring>
#include <exception>

#include "CNodeReport.h"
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
  if (!name || std::strcmp(name, kDataName) != 0 || !classOf(customData)) {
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

} // namespace TdOrv
