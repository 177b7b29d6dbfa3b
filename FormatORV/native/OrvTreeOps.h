// Structural edits of a document tree by element name: the add, replace and
// get-or-create operations of the element writers, and the deletions and
// moves of the document structure.
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

using TandrelXML::XIXMLElement;

// The first child element with the name, or null.
XIXMLElement* findChild(XIXMLElement* parent, const char* name);
// A new child element after the existing ones.
XIXMLElement* addChild(XIXMLElement* parent, const char* name);
// Deletes every child element with the name, then adds one (which therefore ends last).
XIXMLElement* replaceChild(XIXMLElement* parent, const char* name);
// The first child element with the name, or a new one.
XIXMLElement* getOrCreateChild(XIXMLElement* parent, const char* name);
// Deletes the first child element with the name; false when there is none.
bool deleteFirstChild(XIXMLElement* parent, const char* name);
// Deletes every child element with the name.
void deleteChildren(XIXMLElement* parent, const char* name);
// The text of the element's data node, or null.
const char* elementText(XIXMLElement* element);

} // namespace TdOrv
