// What every shader node shares: the count, the parent link, the ordered child
// list (one counted reference per entry, entries may be null), the id and the
// UI value. The kind (getType and the kind casts) comes from TTCENode.
#pragma once
#include <vector>

#include "ITCENode.h"
#include "TOrvFrontier.h"
#include "TOrvRefCount.h"

namespace TdOrv {

class CTCENode : public TOrvRefCount<TOrvFrontier<ITCENode>> {
public:
  explicit CTCENode(ITCENode* parent, int uiValue = 0) : mParent(parent), mUIValue(uiValue) {}
  ~CTCENode() override;
  CTCENode(const CTCENode&) = delete;
  CTCENode& operator=(const CTCENode&) = delete;

  ITCENode* getParent() const override { return mParent; }
  void setParent(ITCENode* parent) override { mParent = parent; }
  int getNbChildren() const override { return static_cast<int>(mChildren.size()); }
  ITCENode* getChild(unsigned index) override;
  const ITCENode* getChild(unsigned index) const override;
  void setChild(unsigned index, ITCENode* node) override;
  void addChild(ITCENode* node) override;
  void removeChild(unsigned index) override;
  const COrvUUID* getId() const override { return &mId; }
  void setId(const COrvUUID& id) override { mId = id; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }
  void* asReservedNode1() override { return nullptr; }
  void* asReservedNode2() override { return nullptr; }
  void* asReservedNode3() override { return nullptr; }
  void* asReservedNode4() override { return nullptr; }

  // Hands the text to the document of the material this node hangs under
  // (found through the parent links); raises the null-pointer error when the
  // node is under no material of a document.
  void reportNodeMessage(const char* text);

protected:
  // Releases every child (used by the embedded root when its material goes).
  void releaseChildren();

private:
  ITCENode* mParent;
  std::vector<ITCENode*> mChildren;
  COrvUUID mId{};
  int mUIValue;
};

} // namespace TdOrv
