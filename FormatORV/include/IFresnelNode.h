// A Fresnel node: scales the reflection of the shader under it (child 0) by
// the viewing angle.
#pragma once
#include "ITCENode.h"

namespace TdOrv {

class IFresnelNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  // Kept in [0, 1]; a value outside is clipped with a message.
  virtual double getMinReflection() const = 0;
  virtual void setMinReflection(double value) = 0;
  virtual double getPowerFactor() const = 0;
  virtual void setPowerFactor(double factor) = 0;

protected:
  ~IFresnelNode() {}
};

} // namespace TdOrv
