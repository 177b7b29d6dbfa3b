// Builds an XCXMLTree from a document. Nodes before and after the top element
// go to the root; CDATA sections go to an optional IXMLCDataReader, or else
// become text data nodes.
#pragma once

#include "CXMLParser.h"
#include "IXMLCDataReader.h"
#include "XCXMLTree.h"

namespace TandrelXML {

class CXMLTreeReader : public CXMLParser {
public:
  explicit CXMLTreeReader(IXMLCDataReader* cdataReader = nullptr);

  // A new tree owned by the caller; a failure destroys the partial tree and
  // passes the exception on. Refused while a read runs.
  XCXMLTree* Read(CXMLReadStream* stream);

protected:
  void OnComment(const char* text) override;
  bool OnProcessingInstruction(const char* target, const char* data) override;
  void OnDocType(const char* name, const char* publicId, const char* systemId,
                 const char* subset) override;
  void* OnStartElement(const char* name) override;
  void OnAttribute(const char* name, const char* value) override;
  void OnText(const char* text) override;
  void OnCData(CXMLReadStream* stream) override;
  void OnEndElement(void* handle) override;

private:
  XCXMLTree* mTree;
  XCXMLElement* mCurrent;
  IXMLCDataReader* mCDataReader;
};

} // namespace TandrelXML
