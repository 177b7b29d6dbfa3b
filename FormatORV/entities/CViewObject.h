// An object view: a camera orbiting a centre to render turntable images.
// The focal and the two angles are clipped silently; a negative radius is
// stored as 0.
#pragma once
#include <string>

#include "CAnimRenderingOpt.h"
#include "CBaseObjectMgr.h"
#include "COrvViewInfo.h"
#include "COrvViewObject.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CViewObject : public TOrvFrontier<COrvViewObject> {
  // Legacy records store their values as read, also beyond the setters' ranges.
  friend class CViewObjectIO;

public:
  // The centre default is given in the legacy axis order.
  explicit CViewObject(CBaseObjectMgr* parent);
  // Copying is left to copyFrom, which keeps this view's own parent.
  CViewObject(const CViewObject&) = delete;
  CViewObject& operator=(const CViewObject&) = delete;
  // Null without a parent. The constructor calls this while members are still being initialised,
  // so it may rely on mParent alone.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  // The pointer leads into mName and may no longer be valid after the next setName or copyFrom.
  const char* getName() const override { return mName.c_str(); }
  // A null name is stored as an empty one.
  void setName(const char* name) override { mName = name ? name : ""; }
  int getViewFlags() const override { return mViewFlags; }
  void setViewFlags(int flags) override { mViewFlags = flags; }
  double getFocal() const override { return mFocal; }
  void setFocal(double focal) override;
  // Points at the stored centre, so a later setCenter shows through it.
  const COrvVector* getCenter() const override { return &mCenter; }
  void setCenter(const COrvVector& center) override { mCenter = center; }
  double getRadius() const override { return mRadius; }
  bool setRadius(double radius) override;
  int getHorizontalAngle() const override { return mHorizontalAngle; }
  void setHorizontalAngle(int angle) override;
  int getVerticalAngle() const override { return mVerticalAngle; }
  void setVerticalAngle(int angle) override;
  int getHorizontalStep() const override { return mHorizontalStep; }
  // Steps, shifts, starts and the origin angle are not checked; a step of 0 or below is kept, so
  // code that divides by one must test it.
  void setHorizontalStep(int step) override { mHorizontalStep = step; }
  int getVerticalStep() const override { return mVerticalStep; }
  void setVerticalStep(int step) override { mVerticalStep = step; }
  int getHorizontalShift() const override { return mHorizontalShift; }
  void setHorizontalShift(int shift) override { mHorizontalShift = shift; }
  int getVerticalShift() const override { return mVerticalShift; }
  void setVerticalShift(int shift) override { mVerticalShift = shift; }
  double getHorizontalStart() const override { return mHorizontalStart; }
  void setHorizontalStart(double start) override { mHorizontalStart = start; }
  double getVerticalStart() const override { return mVerticalStart; }
  void setVerticalStart(double start) override { mVerticalStart = start; }
  int getOriginAngle() const override { return mOriginAngle; }
  void setOriginAngle(int angle) override { mOriginAngle = angle; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  IOrvViewInfo* getViewInfo() override { return &mViewInfo; }
  const IOrvViewInfo* getViewInfo() const override { return &mViewInfo; }
  IOrvViewOpt* getRenderingOpt() override { return &mRenderingOpt; }
  const IOrvViewOpt* getRenderingOpt() const override { return &mRenderingOpt; }

  // The same objects as getViewInfo and getRenderingOpt give, but under their concrete types, for
  // code that needs more than the interface.
  COrvViewInfo& viewInfo() { return mViewInfo; }
  CAnimRenderingOpt& renderingOpt() { return mRenderingOpt; }

  // Takes every value of the other view, its view information and options
  // included; the collection stays.
  void copyFrom(const CViewObject& other);

  // Adds the element under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads the object from its own element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  // Must stay declared before mViewInfo and mRenderingOpt: members are initialised in declaration
  // order, and both are built from document(), which reads this pointer.
  CBaseObjectMgr* mParent;
  std::string mName{"Vue objet 1"};
  int mViewFlags = 3;
  double mFocal = 50;
  // With equal coordinates, the swap of y and z in the constructor has no visible effect; it
  // matters once this default changes.
  COrvVector mCenter{50, 50, 50};
  double mRadius = 110;
  // Both angles start at the upper end of their ranges.
  int mHorizontalAngle = 360;
  int mVerticalAngle = 180;
  int mHorizontalStep = 10;
  int mVerticalStep = 10;
  int mHorizontalShift = 0;
  int mVerticalShift = 0;
  double mHorizontalStart = 270;
  double mVerticalStart = 0;
  int mOriginAngle = -90;
  COrvViewInfo mViewInfo;
  CAnimRenderingOpt mRenderingOpt;
};

} // namespace TdOrv
