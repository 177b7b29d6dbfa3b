// The delegate of an instance of class "OrvObject". Its values live in the
// instance's "Instance.Data", which the library stores, copies and persists.
#pragma once
#include "CInstanceDelegate.h"
#include "IOrvOrvObjectInstance.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvOrvObjectInstance final : public TOrvFrontier<IOrvOrvObjectInstance>, public CInstanceDelegate {
public:
  explicit COrvOrvObjectInstance(IOrvObjectInstance* instance) : mInstance(instance) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }

  void storeData() override {}
  void loadData() override {}
  IOrvOrvObjectInstance* asOrvObjectInstance() override { return this; }

private:
  IOrvObjectInstance* mInstance;
};

} // namespace TdOrv
