// An object instance of the document's instance collection: places one object
// in the scene. Its class name makes the delegate that keeps the
// class-specific values in the instance's own tree under "Instance.Data".
#pragma once
#include <memory>
#include <string>

#include "CBaseObjectMgr.h"
#include "CInstanceDelegate.h"
#include "IOrvObjectInstance.h"
#include "TOrvFrontier.h"
#include "XCXMLTree.h"

namespace TdOrv {

class COrvObjectInstance : public TOrvFrontier<IOrvObjectInstance> {
public:
  static constexpr int kTriangleCorners = 3;

  // The pointer to the collection is kept as a plain pointer and isn't owned. Neither mParent nor
  // mInstanceData has a default below, so the constructor has to set both before a getter reads
  // them.
  explicit COrvObjectInstance(CBaseObjectMgr* parent);
  ~COrvObjectInstance() override;
  COrvObjectInstance(const COrvObjectInstance&) = delete;
  COrvObjectInstance& operator=(const COrvObjectInstance&) = delete;
  // The document is reached through the collection on every call and isn't cached. Without a
  // parent the result is null, so a caller has to test it before use.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const char* getName() const override { return mName.c_str(); }
  // A null name is stored as an empty string, since assigning a null pointer to a std::string is
  // undefined. getName therefore never returns null.
  void setName(const char* name) override { mName = name ? name : ""; }
  const char* getClassName() const override { return mClassName.c_str(); }
  bool setClassName(const char* name) override;
  const COrvUUID* getId() const override { return &mId; }
  void setId(const COrvUUID& id) override { mId = id; }
  const COrvUUID* getAttachId() const override { return &mAttachId; }
  void setAttachId(const COrvUUID& id) override { mAttachId = id; }
  void setTranslation(const COrvVector& translation) override { mTranslation = translation; }
  const COrvVector* getTranslation() const override { return &mTranslation; }
  void setRotation(const COrvVector& rotation) override { mRotation = rotation; }
  const COrvVector* getRotation() const override { return &mRotation; }
  void setScale(const COrvVector& scale) override { mScale = scale; }
  const COrvVector* getScale() const override { return &mScale; }
  // Points at the first of kTriangleCorners consecutive corners inside this object, so indexes 0
  // to 2 are valid. The pointer stays good while the instance lives, and its contents change with
  // the stored corners.
  const COrvVector* getTriangleCoord() const override { return mTriangleCoord; }
  void setTriangleCoord(const COrvVector* corners) override;
  int getTriangleId() const override { return mTriangleId; }
  void setTriangleId(int id) override { mTriangleId = id; }
  const COrvVector* getNormal() const override { return &mNormal; }
  void setNormal(const COrvVector& normal) override { mNormal = normal; }
  const COrvVector* getAnchorPosition() const override { return &mAnchorPosition; }
  void setAnchorPosition(const COrvVector& position) override { mAnchorPosition = position; }
  const COrvVector* getUpVector() const override { return &mUpVector; }
  void setUpVector(const COrvVector& up) override { mUpVector = up; }
  int getPlacementProperty() const override { return mPlacementProperty; }
  void setPlacementProperty(int placement) override { mPlacementProperty = placement; }
  double getInitialAngle() const override { return mInitialAngle; }
  void setInitialAngle(double angle) override { mInitialAngle = angle; }
  void getBoundingBox(COrvVector& minimum, COrvVector& maximum) const override;
  void setBoundingBox(const COrvVector& minimum, const COrvVector& maximum) override;
  bool getCoordinatesLocked() const override { return mCoordinatesLocked; }
  void setCoordinatesLocked(bool locked) override { mCoordinatesLocked = locked; }
  bool getScaleLocked() const override { return mScaleLocked; }
  void setScaleLocked(bool locked) override { mScaleLocked = locked; }
  void updateData() override;
  // The element belongs to mTree and the caller only borrows it. Fetch it again after
  // replaceInstanceData or copyFrom, which put another element in its place.
  TandrelXML::XIXMLElement* getInstanceData() override { return mInstanceData; }
  const TandrelXML::XIXMLElement* getInstanceData() const override { return mInstanceData; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }
  IOrvOrvObjectInstance* asOrvObjectInstance() override;
  const IOrvOrvObjectInstance* asOrvObjectInstance() const override;
  IOrv3DPlantRef* as3DPlantRef() override;
  const IOrv3DPlantRef* as3DPlantRef() const override;
  IOrvBBObjectInstance* asBBObjectInstance() override;
  const IOrvBBObjectInstance* asBBObjectInstance() const override;
  IOrvObjectLightRef* asObjectLightRef() override;
  const IOrvObjectLightRef* asObjectLightRef() const override;

  // Ownership stays with the instance. The pointer is null while there is no delegate, and one
  // that was kept goes stale when the delegate is replaced.
  CInstanceDelegate* delegate() const { return mDelegate.get(); }
  // Puts a copy of `data` (an "Instance.Data" element) in place of the current
  // one; raises when the copy can't be made, leaving the old data in place.
  void replaceInstanceData(TandrelXML::XIXMLElement* data);
  // Takes every value of the other instance, its class (a delegate of the
  // same kind with the same values) and a copy of its data; raises on failure.
  void copyFrom(const COrvObjectInstance& other);

  // Adds "Object.Instance" under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent);
  // Reads an "Object.Instance" element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  CBaseObjectMgr* mParent;
  std::string mName;
  std::string mClassName;
  COrvUUID mId;
  COrvUUID mAttachId{};
  COrvVector mNormal{0.0, 0.0, 1.0};
  COrvVector mTranslation{0.0, 0.0, 0.0};
  COrvVector mRotation{0.0, 0.0, 0.0};
  // A factor of 1 on each axis leaves the object at its own size, so a new instance is unscaled;
  // zeros here would flatten it to a point.
  COrvVector mScale{1.0, 1.0, 1.0};
  int mTriangleId = 0;
  // The default corners (0,0), (0,1) and (1,1) are half of the unit square in the plane z = 0,
  // which is perpendicular to the default mNormal along z. Keep the two defaults in step when
  // changing either.
  COrvVector mTriangleCoord[kTriangleCorners]{{0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 1.0, 0.0}};
  COrvVector mAnchorPosition{0.0, 0.0, 0.0};
  COrvVector mUpVector{0.0, 0.0, 1.0};
  int mPlacementProperty = 1;
  double mInitialAngle = 0.0;
  // With the maximum below, the default box is a cube centred on the origin, with edges of 1 -
  // (-1) = 2 units.
  COrvVector mBoxMinimum{-1.0, -1.0, -1.0};
  COrvVector mBoxMaximum{1.0, 1.0, 1.0};
  bool mCoordinatesLocked = false;
  bool mScaleLocked = false;
  int mUIValue = -1;
  // Declared ahead of mInstanceData and mDelegate on purpose of lifetime: members are destroyed in
  // reverse order, so the delegate goes first, while the tree and the element in it still exist.
  TandrelXML::XCXMLTree mTree;
  TandrelXML::XIXMLElement* mInstanceData;
  std::unique_ptr<CInstanceDelegate> mDelegate;
};

} // namespace TdOrv
