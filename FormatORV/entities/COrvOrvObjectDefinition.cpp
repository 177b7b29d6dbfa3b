#include "COrvOrvObjectDefinition.h"

#include <exception>

#include "C3DPlant.h"
#include "COrvObjectLight.h"
#include "OrvUUID.h"
#include "SchemaPending.h"

namespace TdOrv {

namespace {

// The definition's identity, generated when it is made; "Can't create UUID"
// fails the creation (of the whole document, which owns the definition).
COrvUUID firstId() { return newUUID(); }

COrvMatrix identityMatrix() {
  COrvMatrix matrix{};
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
  mObjectData->AddElement(mObjectData->GetKey("Instance.Data"));
}

COrvOrvObjectDefinition::~COrvOrvObjectDefinition() = default;

// The old delegate goes before the new one is made, so a failure leaves the
// definition without delegate but with the class name asked for.
bool COrvOrvObjectDefinition::setClassName(const char* name) {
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

TandrelXML::XIXMLElement* COrvOrvObjectDefinition::findInstanceData() const {
  return mObjectData->FindElement(mObjectData->GetKey("Instance.Data"));
}

void COrvOrvObjectDefinition::replaceObjectData(TandrelXML::XIXMLElement* data) {
  if (!data) raiseNullPointer("COrvOrvObjectDefinition::replaceObjectData");
  TandrelXML::XIXMLNode* copy = data->AsNode()->CopyTo(mTree.GetRoot());
  mObjectData->AsNode()->Delete();
  mObjectData = copy->AsElement();
}

TandrelXML::XIXMLElement* COrvOrvObjectDefinition::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "COrvOrvObjectDefinition::putInXML");
}

bool COrvOrvObjectDefinition::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "COrvOrvObjectDefinition::initWithXML");
}

} // namespace TdOrv
