#include "COrvObjectInstance.h"

#include <exception>

#include "C3DPlantRef.h"
#include "COrvBBObjectInstance.h"
#include "COrvObjectLightRef.h"
#include "COrvOrvObjectInstance.h"
#include "OrvUUID.h"
#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "RecordXML.h"

namespace TdOrv {

namespace {

std::unique_ptr<CInstanceDelegate> makeDelegate(const std::string& name, IOrvObjectInstance* instance,
                                                IDocument* document) {
  if (name == "3DPlant") return std::make_unique<C3DPlantRef>(instance, document);
  if (name == "OrvObject") return std::make_unique<COrvOrvObjectInstance>(instance);
  if (name == "Billboard") return std::make_unique<COrvBBObjectInstance>(instance, document);
  if (name == "LightObject") return std::make_unique<COrvObjectLightRef>(instance);
  return nullptr;
}

} // namespace

// The data element is created inside mTree, so mTree has to be constructed before mInstanceData.
COrvObjectInstance::COrvObjectInstance(CBaseObjectMgr* parent)
    : mParent(parent),
      mId(newUUID()),
      mInstanceData(mTree.GetRoot()->AddElement(mTree.GetRoot()->GetKey("Instance.Data"))) {}

// Defined where CInstanceDelegate is a complete type, which the unique_ptr needs to delete it.
COrvObjectInstance::~COrvObjectInstance() = default;

// The current class again keeps the delegate and its values (and the pointers
// a client holds to it). Otherwise the old delegate goes before the new one is
// made, so a failure leaves the instance without delegate.
bool COrvObjectInstance::setClassName(const char* name) {
  const std::string wanted = name ? name : "";
  if (wanted == mClassName) return false;
  mDelegate.reset();
  mClassName = wanted;
  return guarded(document(), "COrvObjectInstance::setClassName", false, [&]() {
    mDelegate = makeDelegate(mClassName, this, document());
    return mDelegate != nullptr;
  });
}

void COrvObjectInstance::setTriangleCoord(const COrvVector* corners) {
  // Null leaves the corners as they were; otherwise the array must hold at least kTriangleCorners
  // elements.
  if (!corners) return;
  for (int i = 0; i < kTriangleCorners; ++i) mTriangleCoord[i] = corners[i];
}

void COrvObjectInstance::getBoundingBox(COrvVector& minimum, COrvVector& maximum) const {
  minimum = mBoxMinimum;
  maximum = mBoxMaximum;
}

// The corners are stored as given, without comparing or ordering them.
void COrvObjectInstance::setBoundingBox(const COrvVector& minimum, const COrvVector& maximum) {
  mBoxMinimum = minimum;
  mBoxMaximum = maximum;
}

void COrvObjectInstance::updateData() {
  guardedVoid(document(), "COrvObjectInstance::updateData", [&]() {
    // Lets the delegate write its values back; for a billboard this does nothing, as its values
    // already live in the instance data.
    if (mDelegate) mDelegate->storeData();
  });
}

// Null without a delegate, otherwise the delegate decides. A pointer to the delegate itself, as a
// billboard returns, ends when setClassName() changes the class or copyFrom() runs.
IOrvOrvObjectInstance* COrvObjectInstance::asOrvObjectInstance() {
  return mDelegate ? mDelegate->asOrvObjectInstance() : nullptr;
}
const IOrvOrvObjectInstance* COrvObjectInstance::asOrvObjectInstance() const {
  return mDelegate ? mDelegate->asOrvObjectInstance() : nullptr;
}
IOrv3DPlantRef* COrvObjectInstance::as3DPlantRef() { return mDelegate ? mDelegate->as3DPlantRef() : nullptr; }
const IOrv3DPlantRef* COrvObjectInstance::as3DPlantRef() const {
  return mDelegate ? mDelegate->as3DPlantRef() : nullptr;
}
IOrvBBObjectInstance* COrvObjectInstance::asBBObjectInstance() {
  return mDelegate ? mDelegate->asBBObjectInstance() : nullptr;
}
const IOrvBBObjectInstance* COrvObjectInstance::asBBObjectInstance() const {
  return mDelegate ? mDelegate->asBBObjectInstance() : nullptr;
}
IOrvObjectLightRef* COrvObjectInstance::asObjectLightRef() {
  return mDelegate ? mDelegate->asObjectLightRef() : nullptr;
}
const IOrvObjectLightRef* COrvObjectInstance::asObjectLightRef() const {
  return mDelegate ? mDelegate->asObjectLightRef() : nullptr;
}

void COrvObjectInstance::replaceInstanceData(TandrelXML::XIXMLElement* data) {
  if (!data) raiseNullPointer("COrvObjectInstance::replaceInstanceData");
  // Copied before the old element is deleted, so data may even be the current element. Pointers
  // held to the old element end here.
  TandrelXML::XIXMLNode* copy = data->AsNode()->CopyTo(mTree.GetRoot());
  mInstanceData->AsNode()->Delete();
  mInstanceData = copy->AsElement();
}

void COrvObjectInstance::copyFrom(const COrvObjectInstance& other) {
  if (&other == this) return;
  replaceInstanceData(other.mInstanceData);
  std::unique_ptr<CInstanceDelegate> delegate = makeDelegate(other.mClassName, this, document());
  auto* plant = dynamic_cast<C3DPlantRef*>(delegate.get());
  auto* otherPlant = dynamic_cast<const C3DPlantRef*>(other.mDelegate.get());
  if (plant && otherPlant) plant->copyFrom(*otherPlant);
  auto* billboard = dynamic_cast<COrvBBObjectInstance*>(delegate.get());
  auto* otherBillboard = dynamic_cast<const COrvBBObjectInstance*>(other.mDelegate.get());
  if (billboard && otherBillboard) billboard->copyFrom(*otherBillboard);
  mDelegate = std::move(delegate);
  mClassName = other.mClassName;
  mName = other.mName;
  mId = other.mId;
  mAttachId = other.mAttachId;
  mNormal = other.mNormal;
  mTranslation = other.mTranslation;
  mRotation = other.mRotation;
  mScale = other.mScale;
  mTriangleId = other.mTriangleId;
  for (int i = 0; i < kTriangleCorners; ++i) mTriangleCoord[i] = other.mTriangleCoord[i];
  mAnchorPosition = other.mAnchorPosition;
  mUpVector = other.mUpVector;
  mPlacementProperty = other.mPlacementProperty;
  mInitialAngle = other.mInitialAngle;
  mBoxMinimum = other.mBoxMinimum;
  mBoxMaximum = other.mBoxMaximum;
  mCoordinatesLocked = other.mCoordinatesLocked;
  mScaleLocked = other.mScaleLocked;
  mUIValue = other.mUIValue;
}

TandrelXML::XIXMLElement* COrvObjectInstance::writeXML(TandrelXML::XIXMLElement* parent) {
  raiseIfWithin(parent, mInstanceData);
  if (mDelegate) mDelegate->storeData();
  CXMLCursor out(document(), addChild(parent, "Object.Instance"));
  out.putString("Name", mName.c_str());
  out.putString("Class", mClassName.c_str());
  out.putUUID("Id", mId);
  out.putUUID("Attach.Id", mAttachId);
  out.putVector("Normal", mNormal);
  out.putVector("Translation", mTranslation);
  out.putVector("Rotation", mRotation);
  out.putVector("Scale", mScale);
  out.putInt("Triangle.Id", mTriangleId);
  out.putTriangle("Triangle.Coord", mTriangleCoord);
  out.putVector("Anchor.Position", mAnchorPosition);
  out.putVector("Up.Vector", mUpVector);
  out.putLabel("Placement.Property", mPlacementProperty, Labels::kPlacement);
  out.putDouble("Initial.Angle", mInitialAngle);
  CXMLCursor box = out.at(out.add("Bounding.Box"));
  box.putVector("Min.Point", mBoxMinimum);
  box.putVector("Max.Point", mBoxMaximum);
  out.putInt("UIValue", mUIValue);
  out.putBool("Coordinates.Locked", mCoordinatesLocked);
  out.putBool("Scale.Locked", mScaleLocked);
  mInstanceData->AsNode()->CopyTo(out.element());
  return out.element();
}

// The class comes first (it makes the delegate), then the data the delegate
// reads. The placement values are read in order with failures swallowed: the
// values after a damaged one keep theirs.
void COrvObjectInstance::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  const std::string className = in.getString("Class");
  TandrelXML::XIXMLElement* data = in.require("Instance.Data");
  const std::string name = in.getString("Name");
  const COrvUUID id = in.getUUID("Id");
  const COrvUUID attachId = in.getUUID("Attach.Id");
  setClassName(className.c_str());
  replaceInstanceData(data);
  if (mDelegate) mDelegate->loadData();
  mName = name;
  mId = id;
  mAttachId = attachId;
  mBoxMinimum = COrvVector{1e30, 1e30, 1e30};
  mBoxMaximum = COrvVector{-1e30, -1e30, -1e30};
  try {
    mNormal = in.getVector("Normal");
    mTranslation = in.getVector("Translation");
    mRotation = in.getVector("Rotation");
    mScale = in.getVector("Scale");
    mTriangleId = in.getInt("Triangle.Id");
    COrvVector corners[kTriangleCorners];
    in.getTriangle("Triangle.Coord", corners);
    setTriangleCoord(corners);
    mAnchorPosition = in.getVector("Anchor.Position");
    mUpVector = in.getVector("Up.Vector");
    mPlacementProperty = in.getLabel("Placement.Property", Labels::kPlacement);
    mInitialAngle = in.getDouble("Initial.Angle");
    if (TandrelXML::XIXMLElement* box = in.find("Bounding.Box")) {
      CXMLCursor at = in.at(box);
      const COrvVector minimum = at.getVector("Min.Point");
      const COrvVector maximum = at.getVector("Max.Point");
      mBoxMinimum = minimum;
      mBoxMaximum = maximum;
    }
    mUIValue = in.getInt("UIValue");
    mCoordinatesLocked = in.getBool("Coordinates.Locked");
    mScaleLocked = in.getBool("Scale.Locked");
  } catch (const std::exception&) {
    // A damaged placement value ends the placement values, not the read.
  }
}

TandrelXML::XIXMLElement* COrvObjectInstance::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "COrvObjectInstance::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvObjectInstance::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "COrvObjectInstance::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
