/*
 * Moves the billboard delegate's fields to and from the XML data of its instance. Both directions
 * ask the instance for its data element on each call and use the same item names and label tables,
 * so the two lists have to match. Storing removes each old item before putting the new one;
 * loading stops at the first item that fails.
 */
#include "COrvBBObjectInstance.h"

#include <exception>

#include "CXMLCursor.h"
#include "DelegateXML.h"
#include "IOrvObjectInstance.h"
#include "OrvRaise.h"

namespace TdOrv {

namespace {

// Raises when the instance has no data element, so neither caller builds a cursor on null.
TandrelXML::XIXMLElement* dataOf(IOrvObjectInstance* instance) {
  TandrelXML::XIXMLElement* data = instance->getInstanceData();
  if (!data) raiseNullPointer(nullptr);
  return data;
}

void replaceBool(CXMLCursor& out, const char* name, bool value) {
  // Removed first, so no earlier value stays beside the new one.
  out.removeAll(name);
  out.putBool(name, value);
}

void replaceDouble(CXMLCursor& out, const char* name, double value) {
  out.removeAll(name);
  out.putDouble(name, value);
}

} // namespace

void COrvBBObjectInstance::storeData() {
  CXMLCursor out(mDocument, dataOf(mInstance));
  replaceBool(out, "Orient.With.Camera", mOrientWithCamera);
  replaceBool(out, "Vertical.Flip", mVerticalFlip);
  replaceBool(out, "Horizontal.Flip", mHorizontalFlip);
  replaceLabel(out, "Render.Type", mRenderType, Labels::kBillboardRenderType);
  replaceDouble(out, "Shininess", mShininess);
  replaceDouble(out, "Roughness", mRoughness);
  replaceDouble(out, "Brightness", mBrightness);
  replaceDouble(out, "Contrast", mContrast);
  replaceLabel(out, "Kind", mKind, Labels::kBillboardInstanceKind);
  replaceDouble(out, "Definition.Size", mDefinitionSize);
  out.removeAll("Definition.Name");
  out.putStrings("Definition.Name", mDefinitionName);
}

void COrvBBObjectInstance::loadData() {
  // Stands outside the try: missing instance data raises to the caller, unlike a bad item below.
  CXMLCursor in(mDocument, dataOf(mInstance));
  try {
    mOrientWithCamera = in.getBool("Orient.With.Camera");
    mVerticalFlip = in.getBool("Vertical.Flip");
    mHorizontalFlip = in.getBool("Horizontal.Flip");
    mRenderType = in.getLabel("Render.Type", Labels::kBillboardRenderType);
    mShininess = in.getDouble("Shininess");
    mRoughness = in.getDouble("Roughness");
    mBrightness = in.getDouble("Brightness");
    // If this item fails, the values up to brightness are already new, while contrast, kind, size
    // and names stay old.
    mContrast = in.getDouble("Contrast");
    mKind = in.getLabel("Kind", Labels::kBillboardInstanceKind);
    mDefinitionSize = in.getDouble("Definition.Size");
    in.getStrings("Definition.Name", mDefinitionName);
  } catch (const std::exception&) {
    // Values of a damaged billboard keep what they had.
  }
}

} // namespace TdOrv
