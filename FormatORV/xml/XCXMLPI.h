// A processing instruction: target and data, both owned copies.
#pragma once

#include "XCXMLNode.h"

namespace TandrelXML {

// Joins the instruction's own interface to the shared node base, so one object can be reached
// through either face.
class XCXMLPI : public XIXMLPI, public XCXMLNode {
public:
  XCXMLPI(const char* target, const char* data);
  ~XCXMLPI() override;

  XIXMLPI* AsPI() override { return this; }
  void Write(XCXMLWriter& writer, int indent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;

  XIXMLNode* AsNode() override { return this; }
  const XIXMLNode* AsNode() const override { return this; }
  // The pointer stays valid until SetTarget or the destructor frees the string.
  const char* GetTarget() const override { return mTarget; }
  void SetTarget(const char* text) override;
  const char* GetData() const override { return mData; }
  void SetData(const char* text) override;

private:
  // Not null once constructed: CopyString turns null into an empty text.
  char* mTarget;
  char* mData;
};

} // namespace TandrelXML
