/*
 * Finds, adds and deletes child elements by name, each time asking the parent for the key of that
 * name. Replacing and get-or-create are built from the find, add and delete operations here.
 */
#include "OrvTreeOps.h"

namespace TdOrv {

XIXMLElement* findChild(XIXMLElement* parent, const char* name) {
  return parent->FindElement(parent->GetKey(name));
}

XIXMLElement* addChild(XIXMLElement* parent, const char* name) { return parent->AddElement(parent->GetKey(name)); }

XIXMLElement* replaceChild(XIXMLElement* parent, const char* name) {
  // Deleting comes first: done after the add, it would remove the new child as well.
  deleteChildren(parent, name);
  return addChild(parent, name);
}

XIXMLElement* getOrCreateChild(XIXMLElement* parent, const char* name) {
  XIXMLElement* found = findChild(parent, name);
  return found ? found : addChild(parent, name);
}

bool deleteFirstChild(XIXMLElement* parent, const char* name) {
  XIXMLElement* found = findChild(parent, name);
  if (!found) return false;
  found->AsNode()->Delete();
  return true;
}

void deleteChildren(XIXMLElement* parent, const char* name) {
  // With three matches the call runs four times; the last finds none and ends the loop.
  while (deleteFirstChild(parent, name)) {
  }
}

const char* elementText(XIXMLElement* element) {
  TandrelXML::XIXMLData* data = element ? element->GetData() : nullptr;
  return data ? data->GetText() : nullptr;
}

} // namespace TdOrv
