// A data node: character data held as text, or a CDATA section whose content
// an owned provider writes when the tree is written. Never both.
#pragma once

#include "TXMLInlineText.h"
#include "XCXMLNode.h"

namespace TandrelXML {

class XCXMLData : public XIXMLData, public XCXMLNode {
public:
  explicit XCXMLData(const char* text);
  // Takes ownership of the provider (not none).
  explicit XCXMLData(XIXMLData::IXMLCData* provider);
  ~XCXMLData() override;

  XIXMLData* AsData() override { return this; }
  XCXMLData* DataImpl() override { return this; }
  void Write(XCXMLWriter& writer, int indent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;

  XIXMLNode* AsNode() override { return this; }
  const XIXMLNode* AsNode() const override { return this; }
  const char* GetText() const override;
  void SetText(const char* text) override;
  void ScanText(const char* format, ...) override __attribute__((format(scanf, 2, 3)));
  void FormatText(const char* format, ...) override __attribute__((format(printf, 2, 3)));

  // The provider, or none for a text node.
  XIXMLData::IXMLCData* GetProvider() const { return mProvider; }

private:
  TXMLInlineText<32> mText;
  XIXMLData::IXMLCData* mProvider;
};

} // namespace TandrelXML
