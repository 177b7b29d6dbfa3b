// A custom node: an opaque "Custom.Data" element (with its "Class" attribute)
// kept in the node's own XML tree, and any number of children in order.
#pragma once
#include <memory>

#include "ICustomNode.h"
#include "TTCENode.h"

namespace TandrelXML {
class XCXMLTree;
}

namespace TdOrv {

class CXMLCursor;

class CCustomNode : public TTCENode<ICustomNode> {
public:
  // Data: an empty "Custom.Data" element of class "Unknown".
  explicit CCustomNode(ITCENode* parent, int uiValue = 0);
  // A copy of the source's data (set through initWithXML), under another
  // parent; no children.
  CCustomNode(const CCustomNode& source, ITCENode* parent);
  ~CCustomNode() override;

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  void readFields(const CXMLCursor& node);

  bool initWithXML(TandrelXML::XIXMLElement* customData) override;
  const char* getClass() const override;
  void setClass(const char* name) override;
  TandrelXML::XIXMLElement* getCustomData() override { return mData; }
  const TandrelXML::XIXMLElement* getCustomData() const override { return mData; }

private:
  std::unique_ptr<TandrelXML::XCXMLTree> mTree;
  TandrelXML::XIXMLElement* mData = nullptr;
};

} // namespace TdOrv
