// The sky light of a heliodon: light from the whole sky besides the sun.
// Always a part of its heliodon, never deleted by clients. No setter checks
// its value.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class IOrvSkylight {
public:
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  virtual double getFactor() const = 0;
  virtual void setFactor(double factor) = 0;
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;

protected:
  ~IOrvSkylight() {}
};

} // namespace TdOrv
