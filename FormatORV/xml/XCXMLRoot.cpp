/*
 * Gives the root its special behaviour: it refuses deletion, a parent and copying, writes its
 * children without a tag of its own, and answers key lookups from its own table.
 */
#include "XCXMLRoot.h"

#include "OrvRaise.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLRoot::XCXMLRoot() : XCXMLElement(nullptr) {}

XCXMLRoot::~XCXMLRoot() {
  // The children's names live in the key table: delete them first.
  try {
    // mKeys is destroyed after this body but before the base destructor, so leaving the children
    // to the base would be too late.
    DeleteContents();
  } catch (...) {
    ReportDestructorFailure("XCXMLElement::~XCXMLElement");
  }
}

void XCXMLRoot::Delete() { TdOrv::raiseAssertion("XCXMLRoot::Delete - a root belongs to its tree"); }

XIXMLNode* XCXMLRoot::SetParent(XIXMLElement* parent) {
  if (parent) TdOrv::raiseAssertion("XCXMLRoot::SetParent - a root has no parent");
  return this;
}

XIXMLNode* XCXMLRoot::CopyTo(XIXMLElement*) {
  TdOrv::raiseAssertion("XCXMLRoot::CopyTo - a root can't be copied");
}

void XCXMLRoot::Write(XCXMLWriter& writer, int indent) {
  for (XCXMLNode* child = FirstChildImpl(); child; child = child->NextImpl()) child->Write(writer, indent);
  writer.Write("\n", 1);
}

const XMLKey& XCXMLRoot::GetKey(const char* name) { return mKeys.GetKey(name); }

} // namespace TandrelXML
