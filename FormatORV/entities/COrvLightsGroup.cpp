#include "COrvLightsGroup.h"

#include "DefaultLightsGroupID.h"
#include "OrvRaise.h"
#include "SchemaGuard.h"

namespace TdOrv {

// The group keeps this identifier, with an empty name, until setID() replaces it; nothing here
// checks that it is unique among groups.
COrvLightsGroup::COrvLightsGroup(CBaseObjectMgr* parent) : mParent(parent), mID(defaultLightsGroupID()) {}

TandrelXML::XIXMLElement* COrvLightsGroup::writeXML(CXMLCursor parent) const {
  CXMLCursor group = parent.at(parent.add("Lights.Group"));
  group.putString("Name", mName.c_str());
  group.putUUID("ID", mID);
  group.putInt("UI.Value", mUIValue);
  return group.element();
}

void COrvLightsGroup::readXML(const CXMLCursor& group) {
  setName(group.getString("Name"));
  setID(group.getUUID("ID"));
  int uiValue;
  if (group.findInt("UI.Value", uiValue)) setUIValue(uiValue);
}

TandrelXML::XIXMLElement* COrvLightsGroup::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "IOrvLightsGroup::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool COrvLightsGroup::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "IOrvLightsGroup::initWithXML", parent, "Lights.Group",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
