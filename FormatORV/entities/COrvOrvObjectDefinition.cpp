/*
 * Builds the definition of a kind of placed object, keeps its class-specific values in a private
 * XML tree and moves the whole between memory and an "Object.Definition" element. The class name
 * picks the delegate. Call order keeps delegate and tree in step: storeData runs before the tree
 * is copied out, loadData after new data is copied in. putInXML and initWithXML are the guarded
 * entries, while writeXML and readXML do the work and may raise. The id is neither written nor
 * read.
 */
#include "COrvOrvObjectDefinition.h"

#include <exception>

#include "C3DPlant.h"
#include "COrvObjectLight.h"
#include "OrvUUID.h"
#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvTreeOps.h"
#include "RecordXML.h"

namespace TdOrv {

namespace {

// The definition's identity, generated when it is made; "Can't create UUID"
// fails the creation (of the whole document, which owns the definition).
COrvUUID firstId() { return newUUID(); }

COrvMatrix identityMatrix() {
  COrvMatrix matrix{};
  // The 4x4 matrix is stored flat, so a step of 5 hits the diagonal: elements 0, 5, 10 and 15.
  for (int i = 0; i < 4; ++i) matrix.m[i * 5] = 1.0;
  return matrix;
}

} // namespace

COrvOrvObjectDefinition::COrvOrvObjectDefinition(IDocument* document)
    : mDocument(document),
      mId(firstId()),
      mName(document),
      mModelRotationMatrix(identityMatrix()),
      mDescription1(document),
      mDescription2(document),
      mComment(document),
      mProperties(document),
      mObjectData(mTree.GetRoot()->AddElement(mTree.GetRoot()->GetKey("Object.Data"))) {
  // Makes the empty "Instance.Data" at once, so findInstanceData has an element to find before any
  // data is read.
  mObjectData->AddElement(mObjectData->GetKey("Instance.Data"));
}

COrvOrvObjectDefinition::~COrvOrvObjectDefinition() = default;

// The old delegate goes before the new one is made, so a failure leaves the
// definition without delegate but with the class name asked for.
bool COrvOrvObjectDefinition::setClassName(const char* name) {
  // Null counts as the empty name. False doesn't always mean failure: setting "LightObject" twice
  // answers true, then false because nothing changed. A name outside the two below, such as
  // "OrvObject", is kept as the class name but gives no delegate and answers false.
  const std::string wanted = name ? name : "";
  if (wanted == mClassName) return false;
  mDelegate.reset();
  mClassName = wanted;
  return guarded(mDocument, "COrvOrvObjectDefinition::setClassName", false, [&]() {
    if (mClassName == "3DPlant")
      mDelegate = std::make_unique<C3DPlant>(mDocument, this);
    else if (mClassName == "LightObject")
      mDelegate = std::make_unique<COrvObjectLight>(this);
    return mDelegate != nullptr;
  });
}

void COrvOrvObjectDefinition::updateData() {
  guardedVoid(mDocument, "COrvOrvObjectDefinition::updateData", [&]() {
    if (mDelegate) mDelegate->storeData();
  });
}

// Looked up on each call instead of being kept in a field, since replaceObjectData deletes the
// element that holds it.
TandrelXML::XIXMLElement* COrvOrvObjectDefinition::findInstanceData() const {
  return mObjectData->FindElement(mObjectData->GetKey("Instance.Data"));
}

void COrvOrvObjectDefinition::replaceObjectData(TandrelXML::XIXMLElement* data) {
  if (!data) raiseNullPointer("COrvOrvObjectDefinition::replaceObjectData");
  // Copying before deleting also allows `data` to be the current element itself. Pointers handed
  // out earlier by getObjectData or getInstanceData are stale after the swap.
  TandrelXML::XIXMLNode* copy = data->AsNode()->CopyTo(mTree.GetRoot());
  mObjectData->AsNode()->Delete();
  mObjectData = copy->AsElement();
}

TandrelXML::XIXMLElement* COrvOrvObjectDefinition::writeXML(TandrelXML::XIXMLElement* parent) {
  raiseIfWithin(parent, mObjectData);
  CXMLCursor out(mDocument, replaceChild(parent, "Object.Definition"));
  // Without a class the element stays empty. readXML returns early on such an element, so the two
  // agree.
  if (mClassName.empty()) return out.element();
  // Must come before the copy of "Object.Data" at the end, which would otherwise carry the
  // delegate's earlier values.
  if (mDelegate) mDelegate->storeData();
  out.putString("Class", mClassName.c_str());
  out.putStrings("Name", mName);
  out.putVector("Anchor", mAnchor);
  out.putLabel("Placement", mPlacement, Labels::kPlacement);
  out.putVector("Up", mUp);
  out.putDouble("Initial.Angle", mInitialAngle);
  CXMLCursor properties = out.at(out.replace("Properties"));
  for (int i = 0; i < mProperties.count(); ++i) mProperties.item(i)->writeXML(properties);
  out.putUUID("LightGroupID", mLightGroupId);
  out.putVector("Model.Rotation", mModelRotation);
  out.putMatrix("Model.Rotation.Matrixs", mModelRotationMatrix);
  out.putVector("Model.Position", mModelPosition);
  out.putStrings("Description1", mDescription1);
  out.putStrings("Description2", mDescription2);
  out.putStrings("Comment", mComment);
  out.putInt("UIValue", mUIValue);
  out.putLabel("Model.Origin", mModelOrigin, Labels::kModelOrigin);
  mObjectData->AsNode()->CopyTo(out.element());
  return out.element();
}

// The class comes first (it makes the delegate), then the data the delegate
// reads. The model values are read in order with failures swallowed: the
// values after a damaged one keep theirs.
void COrvOrvObjectDefinition::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(mDocument, element);
  if (!in.has("Class")) return;
  const std::string className = in.getString("Class");
  // Fetched before anything is changed, so a missing "Object.Data" raises with the definition
  // still as it was.
  TandrelXML::XIXMLElement* data = in.require("Object.Data");
  // The answer is ignored because false is normal here: with an unchanged class the present
  // delegate stays and takes the new data through loadData below.
  setClassName(className.c_str());
  replaceObjectData(data);
  if (mDelegate) mDelegate->loadData();
  // For example, a damaged "Up" leaves the new anchor and placement in force, while up, initial
  // angle and the values below them stay as they were. Comment, descriptions and properties are
  // still read.
  try {
    in.findStrings("Name", mName);
    mAnchor = in.getVector("Anchor");
    mPlacement = in.getLabel("Placement", Labels::kPlacement);
    mUp = in.getVector("Up");
    mInitialAngle = in.getDouble("Initial.Angle");
    mModelRotation = in.getVector("Model.Rotation");
    mModelPosition = in.getVector("Model.Position");
    mUIValue = in.getInt("UIValue");
    mModelOrigin = in.getLabel("Model.Origin", Labels::kModelOrigin);
    mModelRotationMatrix = in.getMatrix("Model.Rotation.Matrixs");
  } catch (const std::exception&) {
    // A damaged model value ends the model values, not the read.
  }
  in.findStrings("Comment", mComment);
  in.findStrings("Description1", mDescription1);
  in.findStrings("Description2", mDescription2);
  // Without "Properties" the present list stays; an empty "Properties" clears it.
  if (TandrelXML::XIXMLElement* properties = in.find("Properties")) {
    while (mProperties.count() > 0) mProperties.removeObject(-1);
    for (TandrelXML::XIXMLElement* item = findChild(properties, "Property"); item; item = item->GetNextSameName())
      mProperties.append()->readXML(in.at(item));
  }
  mLightGroupId = in.getUUID("LightGroupID");
  in.getString("Class");
}

TandrelXML::XIXMLElement* COrvOrvObjectDefinition::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(mDocument, "COrvOrvObjectDefinition::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvOrvObjectDefinition::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guarded(mDocument, "COrvOrvObjectDefinition::initWithXML", false, [&] {
    if (!parent) raiseNullPointer(nullptr);
    // A parent without "Object.Definition" counts as success and changes nothing.
    if (TandrelXML::XIXMLElement* element = findChild(parent, "Object.Definition")) readXML(element);
    return true;
  });
}

} // namespace TdOrv
