#include "ForeignContent.h"

#include <cstring>

namespace TdOrv {
namespace {

using TandrelXML::XIXMLElement;
using TandrelXML::XIXMLNode;

// The first child element of parent with the name, compared by text (the
// two elements may belong to different trees).
XIXMLElement* firstNamed(XIXMLElement* parent, const char* name) {
  for (XIXMLElement* child = parent->GetFirstElement(); child; child = child->GetNextElement()) {
    const char* own = child->GetName();
    if (own && std::strcmp(own, name) == 0) return child;
  }
  return nullptr;
}

bool hasAttribute(XIXMLElement* element, const char* name) {
  for (TandrelXML::XIXMLAttribute* a = element->GetFirstAttribute(); a; a = a->GetNext())
    if (a->GetName() && std::strcmp(a->GetName(), name) == 0) return true;
  return false;
}

} // namespace

void moveForeignContent(XIXMLElement* from, XIXMLElement* to, KnownName knownChild, KnownName knownAttribute) {
  for (TandrelXML::XIXMLAttribute* a = from->GetFirstAttribute(); a; a = a->GetNext()) {
    const char* name = a->GetName();
    if (name && !knownAttribute(name) && !hasAttribute(to, name)) a->CopyTo(to);
  }
  XIXMLNode* anchor = nullptr;  // the node of `to` the next foreign one follows
  for (XIXMLNode* node = from->GetFirstChild(); node;) {
    XIXMLNode* following = node->GetNext();
    XIXMLElement* element = node->AsElement();
    if (element && element->GetName() && knownChild(element->GetName())) {
      if (XIXMLElement* counterpart = firstNamed(to, element->GetName())) anchor = counterpart->AsNode();
    } else if (element || node->AsComment()) {
      node->SetParent(to);
      XIXMLNode* before = anchor ? anchor->GetNext() : to->GetFirstChild();
      to->InsertBefore(node, before);
      anchor = node;
    }
    node = following;
  }
}

} // namespace TdOrv
