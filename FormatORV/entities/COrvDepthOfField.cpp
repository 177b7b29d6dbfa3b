/*
 * Copies a depth of field record and carries its five values to and from a "Depth.Of.Field"
 * element. The interface XML calls run writeXML and readXML through the shared guards, with
 * cursors bound to the record's document. Item names are spelled out in both functions and have to
 * stay the same in each.
 */
#include "COrvDepthOfField.h"

#include "SchemaGuard.h"

namespace TdOrv {

void COrvDepthOfField::copyFrom(const COrvDepthOfField& other) {
  mUsed = other.mUsed;
  mType = other.mType;
  mClearnessPoint = other.mClearnessPoint;
  mClearnessDistInv = other.mClearnessDistInv;
  mClearnessSizeInv = other.mClearnessSizeInv;
}

TandrelXML::XIXMLElement* COrvDepthOfField::writeXML(CXMLCursor parent) const {
  CXMLCursor field = parent.at(parent.add("Depth.Of.Field"));
  field.putBool("Used", mUsed);
  // The type is written as a label from this table, not as a number; readXML must use the same
  // table to get the same type back.
  field.putLabel("Type", mType, Labels::kDepthOfFieldType);
  field.putVector("Clearness.Point", mClearnessPoint);
  field.putDouble("Clearness.Dist.Inv", mClearnessDistInv);
  field.putDouble("Clearness.Size.Inv", mClearnessSizeInv);
  return field.element();
}

void COrvDepthOfField::readXML(const CXMLCursor& field) {
  setUsed(field.getBool("Used"));
  setType(field.getLabel("Type", Labels::kDepthOfFieldType));
  setClearnessPoint(field.getVector("Clearness.Point"));
  setClearnessDistInv(field.getDouble("Clearness.Dist.Inv"));
  setClearnessSizeInv(field.getDouble("Clearness.Size.Inv"));
}

TandrelXML::XIXMLElement* COrvDepthOfField::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "IOrvDepthOfField::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool COrvDepthOfField::initWithXML(TandrelXML::XIXMLElement* parent) {
  // The element name given to the guard has to match the one writeXML adds.
  return guardedInitWithXML(mDocument, "IOrvDepthOfField::initWithXML", parent, "Depth.Of.Field",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(mDocument, e)); });
}

} // namespace TdOrv
