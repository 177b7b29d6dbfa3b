// The delegate of a definition of class "LightObject": its lights are those of
// the definition's light group, so it holds nothing of its own.
#pragma once
#include "CDefinitionDelegate.h"
#include "IOrvObjectLight.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvObjectLight final : public TOrvFrontier<IOrvObjectLight>, public CDefinitionDelegate {
public:
  explicit COrvObjectLight(IOrvOrvObjectDefinition* definition) : mDefinition(definition) {}

  IOrvOrvObjectDefinition* getObjectDefinition() override { return mDefinition; }
  const IOrvOrvObjectDefinition* getObjectDefinition() const override { return mDefinition; }

  void storeData() override {}
  void loadData() override {}
  IOrvObjectLight* asObjectLight() override { return this; }

private:
  IOrvOrvObjectDefinition* mDefinition;
};

} // namespace TdOrv
