/*
 * Holds one placed object: its placement values, an XML tree with the class-specific data, and a
 * delegate chosen by class name. The delegate gives the instance its class-specific interface, and
 * the as... methods forward to it. Changing the class replaces the delegate, while copying
 * replaces the data element first and then builds a matching delegate for this instance.
 */
#include "COrvObjectInstance.h"

#include "C3DPlantRef.h"
#include "COrvBBObjectInstance.h"
#include "COrvObjectLightRef.h"
#include "COrvOrvObjectInstance.h"
#include "OrvUUID.h"
#include "SchemaPending.h"

namespace TdOrv {

namespace {

// The match is exact and case-sensitive: "Billboard" gives a delegate, while "billboard" or an
// empty name gives null. The delegate receives the instance it belongs to.
std::unique_ptr<CInstanceDelegate> makeDelegate(const std::string& name, IOrvObjectInstance* instance) {
  if (name == "3DPlant") return std::make_unique<C3DPlantRef>(instance);
  if (name == "OrvObject") return std::make_unique<COrvOrvObjectInstance>(instance);
  if (name == "Billboard") return std::make_unique<COrvBBObjectInstance>(instance);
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
  // False means that no new delegate was made, which is not always an error: it is also the answer
  // for the class already set.
  if (wanted == mClassName) return false;
  mDelegate.reset();
  mClassName = wanted;
  return guarded(document(), "COrvObjectInstance::setClassName", false, [&]() {
    mDelegate = makeDelegate(mClassName, this);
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
  // Built after the data was replaced, so a delegate that reads the data finds the new values. It
  // stays local until it is complete.
  std::unique_ptr<CInstanceDelegate> delegate = makeDelegate(other.mClassName, this);
  auto* plant = dynamic_cast<C3DPlantRef*>(delegate.get());
  auto* otherPlant = dynamic_cast<const C3DPlantRef*>(other.mDelegate.get());
  // Plants also copy values held in the delegate; for the other classes this method copies no
  // delegate state and relies on the instance data.
  if (plant && otherPlant) plant->copyFrom(*otherPlant);
  mDelegate = std::move(delegate);
  mClassName = other.mClassName;
  mName = other.mName;
  // The copy takes the source's identifier, in place of the fresh one from the constructor;
  // mParent stays.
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

TandrelXML::XIXMLElement* COrvObjectInstance::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "COrvObjectInstance::putInXML");
}

bool COrvObjectInstance::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "COrvObjectInstance::initWithXML");
}

} // namespace TdOrv
