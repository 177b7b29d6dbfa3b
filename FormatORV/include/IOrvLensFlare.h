// The lens flare of a light or of the sun: drawn around the source when it is
// visible in the picture. No setter checks its value.
#pragma once

namespace TdOrv {

class IOrvLensFlare {
public:
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  // 0 "LensFlare1", 1 "LensFlare2", 2 "Halo1", 3 "Halo2".
  virtual int getType() const = 0;
  virtual void setType(int type) = 0;
  virtual double getSize() const = 0;
  virtual void setSize(double size) = 0;
  virtual double getIntensity() const = 0;
  virtual void setIntensity(double intensity) = 0;
  virtual ~IOrvLensFlare() {}
};

} // namespace TdOrv
