// The light object part of an object definition of class "LightObject": its
// lights are those of the definition's light group.
#pragma once

namespace TdOrv {

class IOrvOrvObjectDefinition;

class IOrvObjectLight {
public:
  // The definition this light object belongs to.
  virtual IOrvOrvObjectDefinition* getObjectDefinition() = 0;
  virtual const IOrvOrvObjectDefinition* getObjectDefinition() const = 0;
  virtual ~IOrvObjectLight() {}
};

} // namespace TdOrv
