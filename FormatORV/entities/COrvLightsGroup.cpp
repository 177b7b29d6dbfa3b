/*
 * Creates a lights group under the default group identifier.
 */
#include "COrvLightsGroup.h"

#include "DefaultLightsGroupID.h"
#include "OrvRaise.h"
#include "SchemaPending.h"

namespace TdOrv {

// The group keeps this identifier, with an empty name, until setID() replaces it; nothing here
// checks that it is unique among groups.
COrvLightsGroup::COrvLightsGroup(CBaseObjectMgr* parent) : mParent(parent), mID(defaultLightsGroupID()) {}

TandrelXML::XIXMLElement* COrvLightsGroup::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvLightsGroup::putInXML");
}

bool COrvLightsGroup::initWithXML(TandrelXML::XIXMLElement*) { return pendingInitWithXML(document(), "IOrvLightsGroup::initWithXML"); }

} // namespace TdOrv
