// An element: a name, an ordered list of attributes and an ordered list of
// children, both owned. At most one child is a data node.
#pragma once

#include "TandrelXML.h"
#include "XCXMLNode.h"

namespace TandrelXML {

class CHashKey;
class XCXMLAttribute;

class XCXMLElement : public XIXMLElement, public XCXMLNode {
public:
  explicit XCXMLElement(const XMLKey& name);
  // Deletes the attributes, then the children, in list order.
  ~XCXMLElement() override;

  // XIXMLNode
  XIXMLElement* AsElement() override { return this; }
  void Write(XCXMLWriter& writer, int indent) override;
  XIXMLNode* CopyTo(XIXMLElement* element) override;

  // XIXMLElement
  XIXMLNode* AsNode() override { return this; }
  const XIXMLNode* AsNode() const override { return this; }
  void Write(XIXMLWriteStream* stream) override;
  const XMLKey& GetKey(const char* name) override;
  XIXMLNode* AppendChild(XIXMLNode* node) override;
  void RemoveChild(XIXMLNode* node) override;
  void InsertBefore(XIXMLNode* node, XIXMLNode* before) override;
  int IndexOf(const XIXMLNode* node) override;
  XIXMLAttribute* AddAttribute(const XMLKey& key, const char* value) override;
  void RemoveAttribute(XIXMLAttribute* attribute) override;
  XIXMLPI* AddPI(const char* target, const char* data) override;
  XIXMLComment* AddComment(const char* text) override;
  XIXMLDocType* AddDocType(const XMLKey& key, const char* publicId, const char* systemId,
                           const char* subset) override;
  XIXMLData* AddData(XIXMLData::IXMLCData* provider) override;
  XIXMLData* AddData(const char* text) override;
  XIXMLElement* AddElement(const XMLKey& key) override;
  const XMLKey& GetName() const override { return mName; }
  void SetName(const XMLKey& key) override;
  XIXMLData* GetData() override;
  const XIXMLData* GetData() const override;
  XIXMLNode* GetFirstChild() override;
  XIXMLElement* GetFirstElement() override;
  XIXMLElement* GetNextElement() override;
  XIXMLElement* FindElement(const XMLKey& key) override;
  XIXMLElement* GetNextSameName() override;
  int CountElements() override;
  XIXMLElement* GetElement(int n) override;
  XIXMLAttribute* GetFirstAttribute() override;
  XIXMLAttribute* FindAttribute(const XMLKey& key) override;
  bool HasAttributeValue(const XMLKey& key, const char* text) override;

  // Toolkit internals.
  static XCXMLElement* From(XIXMLElement* element);
  XCXMLElement* ElementImpl() override { return this; }
  // The key table when this element is a root.
  virtual CHashKey* KeyTable() { return nullptr; }
  // Fails when `node` may not become a child of this element: a second data
  // node, or this element or one of its ancestors.
  void CheckChild(XCXMLNode* node);
  // Appends a node that has no parent (after CheckChild).
  void LinkChild(XCXMLNode* node);
  void LinkAttribute(XCXMLAttribute* attribute);
  XCXMLElement* AddElementImpl(const XMLKey& key);
  XCXMLNode* FirstChildImpl() const { return mFirstChild; }
  // Drops the cached last child after a raw SetNext on a child.
  void ForgetLastChild() { mLastChild = nullptr; }
  void ForgetLastAttribute() { mLastAttribute = nullptr; }

protected:
  // Deletes the attributes, then the children, in list order.
  void DeleteContents();
  // Appends a new node, deleting it when it cannot be appended.
  template <class T> T* Adopt(T* node);

  XMLKey mName;

private:
  XCXMLNode* LastChild();
  XCXMLAttribute* LastAttribute();
  bool IsInSubtree(XCXMLElement* element);

  XCXMLNode* mFirstChild;
  XCXMLAttribute* mFirstAttribute;
  // Caches for appending; none means "walk from the first".
  XCXMLNode* mLastChild;
  XCXMLAttribute* mLastAttribute;
};

} // namespace TandrelXML
