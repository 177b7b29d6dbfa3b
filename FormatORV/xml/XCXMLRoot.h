// The root of a tree: an element without a name that holds the tree's key
// table. Its children are the document's top-level nodes. A root belongs to
// its tree: it has no parent, is not deleted on its own and is not copied.
#pragma once

#include "CHashKey.h"
#include "XCXMLElement.h"

namespace TandrelXML {

class XCXMLRoot : public XCXMLElement {
public:
  XCXMLRoot();
  ~XCXMLRoot() override;

  void Delete() override;
  XIXMLNode* SetParent(XIXMLElement* parent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;
  // Each child at the root's indent, then one LF.
  void Write(XCXMLWriter& writer, int indent) override;
  using XCXMLElement::Write;
  const XMLKey& GetKey(const char* name) override;

  CHashKey* KeyTable() override { return &mKeys; }

private:
  CHashKey mKeys;
};

} // namespace TandrelXML
