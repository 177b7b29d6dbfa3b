// A perspective camera. It knows its collection, through which it reaches the
// document and the other cameras (only one of them is current). Clients of
// interface revisions 3 to 5 see it also as COrvCameraExObsolete, whose
// depth-of-field values are those of the camera's view information.
#pragma once
#include <string>

#include "CAnimRenderingOpt.h"
#include "CBaseObjectMgr.h"
#include "COrvInsertionObject.h"
#include "COrvCamera.h"
#include "COrvCameraExObsolete.h"
#include "COrvViewInfo.h"
#include "CXMLCursor.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CCamera : public TOrvFrontier<COrvCamera>, public TOrvFrontier<COrvCameraExObsolete> {
public:
  // Cameras are created only by their document's camera collection (or
  // without one). Position and target defaults are given in the legacy axis
  // order.
  explicit CCamera(CBaseObjectMgr* parent);
  CCamera(const CCamera&) = delete;
  CCamera& operator=(const CCamera&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  static constexpr int kCurrentBit = 1;
  static constexpr int kViewFlag2Bit = 2;

  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  const COrvVector* getPosition() const override { return &mPosition; }
  void setPosition(const COrvVector& position) override { mPosition = position; }
  const COrvVector* getTarget() const override { return &mTarget; }
  void setTarget(const COrvVector& target) override { mTarget = target; }
  bool isCurrent() const override { return (mViewFlags & kCurrentBit) != 0; }
  void setCurrent() override;
  bool getViewFlag2() const override { return (mViewFlags & kViewFlag2Bit) != 0; }
  void setViewFlag2(bool flag) override { mViewFlags = flag ? (mViewFlags | kViewFlag2Bit) : (mViewFlags & ~kViewFlag2Bit); }
  double getRoll() const override { return mRoll; }
  void setRoll(double roll) override;
  double getFocal() const override { return mFocal; }
  void setFocal(double focal) override;
  COrvCameraExObsolete* getCameraEx(int version) override;
  const COrvCameraExObsolete* getCameraEx(int version) const override;
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  // Shared by both interfaces.
  int getViewFlags() const override { return mViewFlags; }
  void setViewFlags(int flags) override { mViewFlags = flags; }
  IOrvViewInfo* getViewInfo() override { return &mViewInfo; }
  const IOrvViewInfo* getViewInfo() const override { return &mViewInfo; }
  IOrvViewOpt* getRenderingOpt() override { return &mRenderingOpt; }
  const IOrvViewOpt* getRenderingOpt() const override { return &mRenderingOpt; }
  IOrvInsertionObject* getInsertionObject() override { return &mInsertionObject; }
  const IOrvInsertionObject* getInsertionObject() const override { return &mInsertionObject; }

  // COrvCameraExObsolete: the view information's depth of field.
  const COrvVector* getClearnessPoint() const override { return mViewInfo.depthOfField().getClearnessPoint(); }
  void setClearnessPoint(const COrvVector& point) override { mViewInfo.depthOfField().setClearnessPoint(point); }
  int getDepthOfFieldType() const override { return mViewInfo.depthOfField().getType(); }
  void setDepthOfFieldType(int type) override { mViewInfo.depthOfField().setType(type); }
  double getClearnessDistInv() const override { return mViewInfo.depthOfField().getClearnessDistInv(); }
  void setClearnessDistInv(double value) override { mViewInfo.depthOfField().setClearnessDistInv(value); }
  double getClearnessSizeInv() const override { return mViewInfo.depthOfField().getClearnessSizeInv(); }
  void setClearnessSizeInv(double value) override { mViewInfo.depthOfField().setClearnessSizeInv(value); }

  // Adds a "Perspective.View" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent);
  // Reads from a "Perspective.View" element; raises on failure.
  void readXML(const CXMLCursor& element);

  COrvViewInfo& viewInfo() { return mViewInfo; }
  CAnimRenderingOpt& renderingOpt() { return mRenderingOpt; }
  COrvInsertionObject& insertionObject() { return mInsertionObject; }

  // Takes the other camera's values, view information and rendering options;
  // the collection and the insertion object stay.
  void copyFrom(const CCamera& other);

private:
  // The version check of getCameraEx; reports and answers false for a
  // version without the extension.
  bool extensionServed(int version) const;

  CBaseObjectMgr* mParent;
  std::string mName{"View 0"};
  int mViewFlags = kViewFlag2Bit;
  COrvVector mPosition{50, 50, -60};
  COrvVector mTarget{50, 50, 50};
  double mRoll = 0.00001;
  double mFocal = 50;
  COrvViewInfo mViewInfo;
  CAnimRenderingOpt mRenderingOpt;
  COrvInsertionObject mInsertionObject;
};

} // namespace TdOrv
