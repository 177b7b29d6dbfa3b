// The delegate of an instance of class "3DPlant": the season the plant shows.
#pragma once
#include "CInstanceDelegate.h"
#include "CTime.h"
#include "IOrv3DPlantRef.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class C3DPlantRef final : public TOrvFrontier<IOrv3DPlantRef>, public CInstanceDelegate {
public:
  explicit C3DPlantRef(IOrvObjectInstance* instance) : mInstance(instance) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }
  bool getHeliodonAttached() const override { return mHeliodonAttached; }
  void setHeliodonAttached(bool attached) override { mHeliodonAttached = attached; }
  COrvTime* getTime() override { return &mTime; }
  const COrvTime* getTime() const override { return &mTime; }
  int getColor() const override { return mColor; }
  void setColor(int color) override { mColor = color; }

  // The values travel in "Instance.Data" through the element writers of the
  // object schema; until they exist the data stays as it is.
  void storeData() override {}
  IOrv3DPlantRef* as3DPlantRef() override { return this; }

  void copyFrom(const C3DPlantRef& other) {
    mHeliodonAttached = other.mHeliodonAttached;
    mTime = other.mTime;
    mColor = other.mColor;
  }

private:
  IOrvObjectInstance* mInstance;
  bool mHeliodonAttached = false;
  CTime mTime;
  int mColor = -1;
};

} // namespace TdOrv
