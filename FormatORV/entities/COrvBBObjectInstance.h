// The delegate of an instance of class "Billboard". Its values live in the
// instance's "Instance.Data", which the library stores, copies and persists.
#pragma once
#include "CInstanceDelegate.h"
#include "IOrvBBObjectInstance.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvBBObjectInstance final : public TOrvFrontier<IOrvBBObjectInstance>, public CInstanceDelegate {
public:
  explicit COrvBBObjectInstance(IOrvObjectInstance* instance) : mInstance(instance) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }

  void storeData() override {}
  IOrvBBObjectInstance* asBBObjectInstance() override { return this; }

private:
  IOrvObjectInstance* mInstance;
};

} // namespace TdOrv
