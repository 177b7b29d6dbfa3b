// A document-type declaration: its name (key), and a public identifier, a
// system identifier and an internal subset, each an owned copy or none.
#pragma once

#include "XCXMLNode.h"

namespace TandrelXML {

class XCXMLDocType : public XIXMLDocType, public XCXMLNode {
public:
  XCXMLDocType(const XMLKey& name, const char* publicId, const char* systemId, const char* subset);
  ~XCXMLDocType() override;

  XIXMLDocType* AsDocType() override { return this; }
  void Write(XCXMLWriter& writer, int indent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;

  XIXMLNode* AsNode() override { return this; }
  const XIXMLNode* AsNode() const override { return this; }
  const XMLKey& GetName() const override { return mName; }
  void SetName(const XMLKey& key) override;
  const char* GetPublicId() const override { return mPublicId; }
  void SetPublicId(const char* text) override;
  const char* GetSystemId() const override { return mSystemId; }
  void SetSystemId(const char* text) override;
  const char* GetSubset() const override { return mSubset; }
  void SetSubset(const char* text) override;

private:
  XMLKey mName;
  char* mPublicId;
  char* mSystemId;
  char* mSubset;
};

} // namespace TandrelXML
