// A group of lights: a named identifier. Lights, views and object definitions
// refer to a group by its identifier, so that a view can switch a whole group.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvLightsGroup {
public:
  // Adds a "Lights.Group" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Lights.Group" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // A new group has the default light group id.
  virtual const COrvUUID* getID() const = 0;
  virtual void setID(const COrvUUID& id) = 0;
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  virtual ~IOrvLightsGroup() {}
};

} // namespace TdOrv
