// The document's object definition: describes a kind of placed object once.
// Its class name makes the delegate that keeps the class-specific values in
// the definition's own tree under "Object.Data".
#pragma once
#include <memory>
#include <string>

#include "CDefinitionDelegate.h"
#include "COrvString.h"
#include "CProperty.h"
#include "IDocument.h"
#include "IOrvOrvObjectDefinition.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"
#include "XCXMLTree.h"

namespace TdOrv {

// Holds the values of one object definition and hands them out through the library's interface,
// with a second, concrete set of accessors for internal code. Plain values sit in fields, while
// class-specific ones live in a tree owned by the definition and are worked on by a delegate.
// setClassName decides which delegate exists, and the as... methods ask that delegate for its
// specific interface. Because the delegate may hold newer values than the tree, updateData has to
// run before "Object.Data" is read directly. Getters that return pointers give access to the
// members themselves, not to copies.
class COrvOrvObjectDefinition : public TOrvFrontier<IOrvOrvObjectDefinition> {
public:
  explicit COrvOrvObjectDefinition(IDocument* document);
  ~COrvOrvObjectDefinition() override;
  // Not copyable: mObjectData points into this object's own tree and the delegate is made with a
  // pointer to this definition, so a memberwise copy would refer to the wrong owner.
  COrvOrvObjectDefinition(const COrvOrvObjectDefinition&) = delete;
  COrvOrvObjectDefinition& operator=(const COrvOrvObjectDefinition&) = delete;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const COrvUUID* getId() const override { return &mId; }
  void setId(const COrvUUID& id) override { mId = id; }
  IOrvString* getName() override { return &mName; }
  const IOrvString* getName() const override { return &mName; }
  // The pointer is good only until the class name next changes.
  const char* getClassName() const override { return mClassName.c_str(); }
  bool setClassName(const char* name) override;
  const COrvVector* getAnchor() const override { return &mAnchor; }
  void setAnchor(const COrvVector& anchor) override { mAnchor = anchor; }
  int getPlacement() const override { return mPlacement; }
  // Stored as given, with no range check; the number is turned into a label only when the
  // definition is written.
  void setPlacement(int placement) override { mPlacement = placement; }
  const COrvVector* getUp() const override { return &mUp; }
  void setUp(const COrvVector& up) override { mUp = up; }
  double getInitialAngle() const override { return mInitialAngle; }
  void setInitialAngle(double angle) override { mInitialAngle = angle; }
  const COrvVector* getModelRotation() const override { return &mModelRotation; }
  // Rotation vector and rotation matrix are stored separately. Setting one doesn't recompute the
  // other, so a caller who changes the rotation has to set both to keep them matching.
  void setModelRotation(const COrvVector& rotation) override { mModelRotation = rotation; }
  const COrvMatrix* getModelRotationMatrix() const override { return &mModelRotationMatrix; }
  void setModelRotationMatrix(const COrvMatrix& matrix) override { mModelRotationMatrix = matrix; }
  const COrvVector* getModelPosition() const override { return &mModelPosition; }
  void setModelPosition(const COrvVector& position) override { mModelPosition = position; }
  int getModelOrigin() const override { return mModelOrigin; }
  void setModelOrigin(int origin) override { mModelOrigin = origin; }
  void updateData() override;
  // Don't hold on to this pointer across initWithXML or replaceObjectData, which delete the
  // element and put another in its place.
  TandrelXML::XIXMLElement* getObjectData() override { return mObjectData; }
  const TandrelXML::XIXMLElement* getObjectData() const override { return mObjectData; }
  TandrelXML::XIXMLElement* getInstanceData() override { return findInstanceData(); }
  const TandrelXML::XIXMLElement* getInstanceData() const override { return findInstanceData(); }
  TOrvObjectMgr<COrvProperty>* getProperties() override { return &mProperties; }
  const TOrvObjectMgr<COrvProperty>* getProperties() const override { return &mProperties; }
  IOrvString* getDescription1() override { return &mDescription1; }
  const IOrvString* getDescription1() const override { return &mDescription1; }
  IOrvString* getDescription2() override { return &mDescription2; }
  const IOrvString* getDescription2() const override { return &mDescription2; }
  IOrvString* getComment() override { return &mComment; }
  const IOrvString* getComment() const override { return &mComment; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }
  const COrvUUID* getLightGroupId() const override { return &mLightGroupId; }
  void setLightGroupId(const COrvUUID& id) override { mLightGroupId = id; }
  // Null without a delegate; otherwise the delegate decides. A changed class name destroys the
  // delegate and with it the object returned here.
  IOrv3DPlant* as3DPlant() override { return mDelegate ? mDelegate->as3DPlant() : nullptr; }
  const IOrv3DPlant* as3DPlant() const override { return mDelegate ? mDelegate->as3DPlant() : nullptr; }
  IOrvObjectLight* asObjectLight() override { return mDelegate ? mDelegate->asObjectLight() : nullptr; }
  const IOrvObjectLight* asObjectLight() const override {
    return mDelegate ? mDelegate->asObjectLight() : nullptr;
  }

  // Internal access for the element readers and writers.
  TObjectMgr<CProperty, COrvProperty>& properties() { return mProperties; }
  // Still owned by the definition, and null when the class name is empty or has no delegate class.
  CDefinitionDelegate* delegate() const { return mDelegate.get(); }
  // Puts a copy of `data` (an "Object.Data" element) in place of the current
  // one; raises when the copy can't be made, leaving the old data in place.
  void replaceObjectData(TandrelXML::XIXMLElement* data);

  // Replaces "Object.Definition" under parent (empty when the class is empty)
  // and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent);
  // Reads an "Object.Definition" element when it has a "Class"; raises on a
  // missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  TandrelXML::XIXMLElement* findInstanceData() const;

  // Not owned; the document owns the definition and has to outlive it.
  IDocument* mDocument;
  COrvUUID mId;
  COrvString mName;
  // Can be set while mDelegate is null, so test the delegate, not the name, before using
  // class-specific values.
  std::string mClassName;
  COrvVector mAnchor{0.0, 0.0, 0.0};
  int mPlacement = 1;
  COrvVector mUp{0.0, 0.0, 1.0};
  double mInitialAngle = 0.0;
  COrvVector mModelRotation{0.0, 0.0, 0.0};
  // Has no initializer here; the constructor fills it with the identity matrix.
  COrvMatrix mModelRotationMatrix;
  COrvVector mModelPosition{0.0, 0.0, 0.0};
  int mModelOrigin = 0;
  COrvString mDescription1;
  COrvString mDescription2;
  COrvString mComment;
  int mUIValue = -1;
  COrvUUID mLightGroupId{};
  TObjectMgr<CProperty, COrvProperty> mProperties;
  // Must stay declared before mObjectData, whose initializer adds an element to this tree's root.
  TandrelXML::XCXMLTree mTree;
  // Points to the "Object.Data" element inside mTree, which owns it. Set in the constructor and
  // moved only by replaceObjectData.
  TandrelXML::XIXMLElement* mObjectData;
  // Declared last so that it is destroyed first, while the tree and the data element still exist.
  std::unique_ptr<CDefinitionDelegate> mDelegate;
};

} // namespace TdOrv
