/*
 * Writes an instance's season settings to its data element and reads them back.
 */
#include "C3DPlantRef.h"

#include "CXMLCursor.h"
#include "DelegateXML.h"
#include "IOrvObjectInstance.h"
#include "OrvRaise.h"

namespace TdOrv {

void C3DPlantRef::storeData() {
  TandrelXML::XIXMLElement* data = mInstance->getInstanceData();
  if (!data) raiseNullPointer(nullptr);
  CXMLCursor out(mDocument, data);
  // A put adds an element, so the old one is removed first to leave a single one after repeated
  // stores.
  out.removeAll("Heliodon.Attached");
  out.putBool("Heliodon.Attached", mHeliodonAttached);
  out.removeAll("Time");
  out.putTime("Time", mTime);
  replaceLabel(out, "Color", mColor, Labels::kPlantColor);
}

void C3DPlantRef::loadData() {
  TandrelXML::XIXMLElement* data = mInstance->getInstanceData();
  if (!data) raiseNullPointer(nullptr);
  CXMLCursor in(mDocument, data);
  mHeliodonAttached = in.getBool("Heliodon.Attached");
  // An absent time leaves mTime as it was, and likewise the colour below, whose initial -1 then
  // survives the load.
  if (in.has("Time")) in.getTime("Time", mTime);
  if (in.findAttribute("Color")) mColor = in.getLabel("Color", Labels::kPlantColor);
}

} // namespace TdOrv
