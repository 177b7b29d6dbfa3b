// The 3D plant part of an object instance of class "3DPlant": the season the
// plant shows and its colour.
#pragma once
#include "COrvTime.h"

namespace TdOrv {

class IOrvObjectInstance;

class IOrv3DPlantRef {
public:
  // The instance this reference belongs to.
  virtual IOrvObjectInstance* getObjectInstance() = 0;
  virtual const IOrvObjectInstance* getObjectInstance() const = 0;
  // True when the plant follows the sun's date.
  virtual bool getHeliodonAttached() const = 0;
  virtual void setHeliodonAttached(bool attached) = 0;
  virtual COrvTime* getTime() = 0;
  virtual const COrvTime* getTime() const = 0;
  // A plant colour code, -1 undefined to 8 brown.
  virtual int getColor() const = 0;
  virtual void setColor(int color) = 0;
  virtual ~IOrv3DPlantRef() {}
};

} // namespace TdOrv
