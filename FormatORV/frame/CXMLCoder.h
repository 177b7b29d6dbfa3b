// Bound to a document for one operation: brings the document's "Orv.File"
// element up to date from the object model, and reads the object model back
// from it, entity by entity in the document's fixed order.
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

class CORV;

class CXMLCoder {
public:
  explicit CXMLCoder(CORV* document) : mDocument(document) {}
  void writeDocument(TandrelXML::XIXMLElement* fileNode);
  void readDocument(TandrelXML::XIXMLElement* fileNode);

private:
  CORV* mDocument;
};

} // namespace TdOrv
