// The camera as clients of interface revisions 3 to 5 see it: its view flags
// and the depth-of-field values, which live in the camera's view information.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class COrvCameraExObsolete {
public:
  virtual int getViewFlags() const = 0;
  virtual void setViewFlags(int flags) = 0;
  virtual const COrvVector* getClearnessPoint() const = 0;
  virtual void setClearnessPoint(const COrvVector& point) = 0;
  virtual int getDepthOfFieldType() const = 0;
  virtual void setDepthOfFieldType(int type) = 0;
  virtual double getClearnessDistInv() const = 0;
  virtual void setClearnessDistInv(double value) = 0;
  virtual double getClearnessSizeInv() const = 0;
  virtual void setClearnessSizeInv(double value) = 0;

protected:
  ~COrvCameraExObsolete() = default;
};

} // namespace TdOrv
