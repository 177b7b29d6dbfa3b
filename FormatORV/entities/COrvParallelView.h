// A parallel (orthographic) view: front, plan or axonometric.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "COrvViewInfo.h"
#include "CParallelViewRenderingOpt.h"
#include "IOrvParallelView.h"
#include "TOrvFrontier.h"

namespace TdOrv {

// Holds one parallel view as a set of plain values plus two embedded parts, the view information
// and the rendering options. The interface getters serve outside callers, and viewInfo() and
// renderingOpt() give internal code the same two objects by their concrete types. Setters only
// store; they neither check ranges nor tell the collection. The document is reached through the
// parent collection each time it is needed.
class COrvParallelView : public TOrvFrontier<IOrvParallelView> {
public:
  explicit COrvParallelView(CBaseObjectMgr* parent);
  virtual ~COrvParallelView() = default;
  // Plain copying is off; copyFrom is the way to take over another view's values without changing
  // the collection this one belongs to.
  COrvParallelView(const COrvParallelView&) = delete;
  COrvParallelView& operator=(const COrvParallelView&) = delete;
  // Null when the view has no parent, so callers have to allow for a view without a document.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  const char* getName() const override { return mName.c_str(); }
  // Null is stored as an empty name, as a std::string can't be assigned from a null pointer.
  void setName(const char* name) override { mName = name ? name : ""; }
  int getPVType() const override { return mPVType; }
  void setPVType(int type) override { mPVType = type; }
  int getViewFlags() const override { return mViewFlags; }
  void setViewFlags(int flags) override { mViewFlags = flags; }
  double getNorthAngle() const override { return mNorthAngle; }
  void setNorthAngle(double angle) override { mNorthAngle = angle; }
  double getSize() const override { return mSize; }
  void setSize(double size) override { mSize = size; }
  // Points to the member, so a later setPosition, copyFrom or read shows through a pointer
  // obtained earlier.
  const COrvVector* getPosition() const override { return &mPosition; }
  void setPosition(const COrvVector& position) override { mPosition = position; }
  const COrvVector* getTarget() const override { return &mTarget; }
  void setTarget(const COrvVector& target) override { mTarget = target; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  IOrvViewInfo* getViewInfo() override { return &mViewInfo; }
  const IOrvViewInfo* getViewInfo() const override { return &mViewInfo; }
  IOrvParallelViewsOpt* getRenderingOpt() override { return &mRenderingOpt; }
  const IOrvParallelViewsOpt* getRenderingOpt() const override { return &mRenderingOpt; }
  bool getSpecialShading() const override { return mSpecialShading; }
  void setSpecialShading(bool special) override { mSpecialShading = special; }

  COrvViewInfo& viewInfo() { return mViewInfo; }
  CParallelViewRenderingOpt& renderingOpt() { return mRenderingOpt; }

  // Takes every value of the other view, its view information and options
  // included; the collection stays.
  void copyFrom(const COrvParallelView& other);

  // Adds the element under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads the object from its own element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  // Not owned. Declared first because document() reads it while mViewInfo and mRenderingOpt are
  // being constructed.
  CBaseObjectMgr* mParent;
  std::string mName;
  int mPVType = 1;
  int mViewFlags = 0;
  double mNorthAngle = 0;
  double mSize = 0;
  COrvVector mPosition{0, 0, 0};
  // Equal to mPosition in a new view, so the two give no viewing direction until at least one of
  // them is set.
  COrvVector mTarget{0, 0, 0};
  COrvViewInfo mViewInfo;
  CParallelViewRenderingOpt mRenderingOpt;
  bool mSpecialShading = false;
};

} // namespace TdOrv
