/*
 * Moves a plant's type and set-ups between memory and the object data element of its definition.
 * The type sits there as a label attribute and the set-ups as a list under one container. Storing
 * and loading use the same names and label tables, which have to change together.
 */
#include "C3DPlant.h"

#include "CXMLCursor.h"
#include "DelegateXML.h"
#include "IOrvOrvObjectDefinition.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {

C3DPlant::C3DPlant(IDocument* document, IOrvOrvObjectDefinition* definition)
    : mDocument(document), mDefinition(definition), mSetups(document) {}

void C3DPlant::storeData() {
  TandrelXML::XIXMLElement* data = mDefinition->getObjectData();
  if (!data) raiseNullPointer(nullptr);
  CXMLCursor out(mDocument, data);
  replaceLabel(out, "Plant.Type", mPlantType, Labels::kPlantType);
  // A fresh container drops the set-ups of an earlier store, so storing twice does not double the
  // list.
  CXMLCursor setups = out.at(out.replace("Plant.Setups"));
  for (int i = 0; i < mSetups.count(); ++i) {
    const CPlantSetUp& setup = *mSetups.item(i);
    CXMLCursor item = setups.at(setups.add("Plant.Setup"));
    item.putTime("StartTime", *setup.getStartTime());
    item.putTime("EndTime", *setup.getEndTime());
    item.putLabel("Color", setup.getColor(), Labels::kPlantColor);
    item.putUUID("Id", *setup.getId());
  }
}

void C3DPlant::loadData() {
  TandrelXML::XIXMLElement* data = mDefinition->getObjectData();
  if (!data) raiseNullPointer(nullptr);
  CXMLCursor in(mDocument, data);
  if (in.findAttribute("Plant.Type")) mPlantType = in.getLabel("Plant.Type", Labels::kPlantType);
  TandrelXML::XIXMLElement* setups = in.find("Plant.Setups");
  // Returning before the list is emptied keeps the set-ups in memory when the container is absent;
  // an empty container clears them.
  if (!setups) return;
  while (mSetups.count() > 0) mSetups.removeObject(-1);
  for (TandrelXML::XIXMLElement* item = findChild(setups, "Plant.Setup"); item; item = item->GetNextSameName()) {
    CXMLCursor at = in.at(item);
    // The set-up joins the list before its values are read, so a failing item stays in it, partly
    // filled, after the earlier ones.
    CPlantSetUp& setup = *mSetups.append();
    at.getTime("StartTime", *setup.getStartTime());
    at.getTime("EndTime", *setup.getEndTime());
    setup.setColor(at.getLabel("Color", Labels::kPlantColor));
    setup.setId(at.getUUID("Id"));
  }
}

void C3DPlant::copyFrom(const C3DPlant& other) {
  // A self-copy would otherwise empty its own source in the loop below.
  if (&other == this) return;
  while (mSetups.count() > 0) mSetups.removeObject(-1);
  for (int i = 0; i < other.mSetups.count(); ++i) mSetups.append()->copyFrom(*other.mSetups.item(i));
  mPlantType = other.mPlantType;
}

} // namespace TdOrv
