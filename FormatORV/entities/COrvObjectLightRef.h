// The delegate of an instance of class "LightObject". Its values live in the
// instance's "Instance.Data", which the library stores, copies and persists.
#pragma once
#include "CInstanceDelegate.h"
#include "IOrvObjectLightRef.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvObjectLightRef final : public TOrvFrontier<IOrvObjectLightRef>, public CInstanceDelegate {
public:
  explicit COrvObjectLightRef(IOrvObjectInstance* instance) : mInstance(instance) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }

  void storeData() override {}
  void loadData() override {}
  IOrvObjectLightRef* asObjectLightRef() override { return this; }

private:
  IOrvObjectInstance* mInstance;
};

} // namespace TdOrv
