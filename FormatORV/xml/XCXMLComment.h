// A comment: its text, an owned copy.
#pragma once

#include "XCXMLNode.h"

namespace TandrelXML {

// Joins the public comment interface to the linked node base, so one object serves both callers
// and the child list; AsNode and AsComment convert between the two views without a cast.
class XCXMLComment : public XIXMLComment, public XCXMLNode {
public:
  explicit XCXMLComment(const char* text);
  ~XCXMLComment() override;

  XIXMLComment* AsComment() override { return this; }
  void Write(XCXMLWriter& writer, int indent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;

  XIXMLNode* AsNode() override { return this; }
  const XIXMLNode* AsNode() const override { return this; }
  const char* GetText() const override { return mText; }
  void SetText(const char* text) override;

private:
  char* mText;
};

} // namespace TandrelXML
