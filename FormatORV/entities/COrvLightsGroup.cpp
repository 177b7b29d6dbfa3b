#include "COrvLightsGroup.h"

#include "Boundary.h"
#include "DefaultLightsGroupID.h"
#include "OrvRaise.h"

namespace TdOrv {

COrvLightsGroup::COrvLightsGroup(CBaseObjectMgr* parent) : mParent(parent), mID(defaultLightsGroupID()) {}

// The "Lights.Group" element layout is not part of this build yet: both
// operations fail through the boundary with a message and a neutral result.
TandrelXML::XIXMLElement* COrvLightsGroup::putInXML(TandrelXML::XIXMLElement*) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "IOrvLightsGroup::putInXML", nullptr,
                                            []() -> TandrelXML::XIXMLElement* { raiseError("Not available in this build"); });
}

bool COrvLightsGroup::initWithXML(TandrelXML::XIXMLElement*) {
  return guarded(document(), "IOrvLightsGroup::initWithXML", false,
                 []() -> bool { raiseError("Not available in this build"); });
}

} // namespace TdOrv
