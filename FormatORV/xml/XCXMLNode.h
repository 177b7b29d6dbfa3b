// The node face shared by the five node kinds: the sibling link and the
// parent. Kinds override the As... cast of their own interface.
#pragma once

#include "CXMLNodePool.h"
#include "TandrelXML.h"

namespace TandrelXML {

class XCXMLElement;
class XCXMLData;

class XCXMLNode : public XIXMLNode, public CXMLPooled {
public:
  void Delete() override;
  XIXMLNode* GetNext() override;
  void SetNext(XIXMLNode* node) override;
  XIXMLPI* AsPI() override { return nullptr; }
  XIXMLComment* AsComment() override { return nullptr; }
  XIXMLDocType* AsDocType() override { return nullptr; }
  XIXMLData* AsData() override { return nullptr; }
  XIXMLElement* AsElement() override { return nullptr; }
  XIXMLElement* GetParent() override;
  XIXMLNode* SetParent(XIXMLElement* parent) override;
  int GetIndex() override;
  // Unlinks the node from its parent.
  ~XCXMLNode() override;

  // The implementation behind a node interface (every node is one of ours);
  // none stays none.
  static XCXMLNode* From(XIXMLNode* node);
  static const XCXMLNode* From(const XIXMLNode* node);

  // Fast kind tests for the toolkit itself.
  virtual XCXMLElement* ElementImpl() { return nullptr; }
  virtual XCXMLData* DataImpl() { return nullptr; }

  XCXMLNode* NextImpl() const { return mNext; }
  XCXMLElement* ParentImpl() const { return mParent; }

protected:
  XCXMLNode();
  XCXMLNode(const XCXMLNode&) = delete;
  XCXMLNode& operator=(const XCXMLNode&) = delete;

private:
  friend class XCXMLElement;

  XCXMLNode* mNext;
  XCXMLElement* mParent;
};

} // namespace TandrelXML
