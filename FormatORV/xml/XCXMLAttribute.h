// An attribute: a name (key) and an owned copy of its value, linked into its
// element's attribute list.
#pragma once

#include "CXMLNodePool.h"
#include "TXMLInlineText.h"
#include "TandrelXML.h"

namespace TandrelXML {

class XCXMLElement;

class XCXMLAttribute : public XIXMLAttribute, public CXMLPooled {
public:
  XCXMLAttribute(const XMLKey& name, const char* value);
  // Unlinks the attribute from its element.
  ~XCXMLAttribute() override;
  XCXMLAttribute(const XCXMLAttribute&) = delete;
  XCXMLAttribute& operator=(const XCXMLAttribute&) = delete;

  void Delete() override;
  XIXMLAttribute* GetNext() override;
  void SetNext(XIXMLAttribute* attribute) override;
  XIXMLElement* GetElement() override;
  const XMLKey& GetName() const override { return mName; }
  void SetName(const XMLKey& key) override;
  // Points into mValue's storage: valid until the value is next set or the attribute is deleted.
  const char* GetValue() const override { return mValue.Get(); }
  void SetValue(const char* text) override;
  // The implicit this counts as argument 1, so the format is 2 and the variable arguments start at
  // 3.
  void ScanValue(const char* format, ...) override __attribute__((format(scanf, 2, 3)));
  void FormatValue(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  void Write(XCXMLWriter& writer) override;
  XIXMLAttribute* CopyTo(XIXMLElement* element) override;

  static XCXMLAttribute* From(XIXMLAttribute* attribute);
  XCXMLAttribute* NextImpl() const { return mNext; }

private:
  friend class XCXMLElement;

  XCXMLAttribute* mNext;
  // None while the attribute is in no element; the destructor and SetNext then skip the list
  // upkeep.
  XCXMLElement* mElement;
  XMLKey mName;
  // Up to 23 characters plus the terminator fit inside the object; a 24-character value goes to
  // the heap.
  TXMLInlineText<24> mValue;
};

} // namespace TandrelXML
