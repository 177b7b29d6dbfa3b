// The delegate of a definition of class "3DPlant": the kind of plant and its
// set-ups.
#pragma once
#include "CDefinitionDelegate.h"
#include "CPlantSetUp.h"
#include "IOrv3DPlant.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class C3DPlant final : public TOrvFrontier<IOrv3DPlant>, public CDefinitionDelegate {
public:
  C3DPlant(IDocument* document, IOrvOrvObjectDefinition* definition);
  C3DPlant(const C3DPlant&) = delete;
  C3DPlant& operator=(const C3DPlant&) = delete;

  IOrvOrvObjectDefinition* getObjectDefinition() override { return mDefinition; }
  const IOrvOrvObjectDefinition* getObjectDefinition() const override { return mDefinition; }
  int getPlantType() const override { return mPlantType; }
  void setPlantType(int type) override { mPlantType = type; }
  TOrvObjectMgr<IPlantSetUp>* getPlantSetups() override { return &mSetups; }
  const TOrvObjectMgr<IPlantSetUp>* getPlantSetups() const override { return &mSetups; }

  // The plant type is the attribute "Plant.Type" of "Object.Data", the
  // set-ups the elements of its "Plant.Setups" (replaced when stored).
  void storeData() override;
  // Each item only when present; a bad label or date fails.
  void loadData() override;
  IOrv3DPlant* as3DPlant() override { return this; }

  TObjectMgr<CPlantSetUp, IPlantSetUp>& setups() { return mSetups; }
  // Takes the other plant's type and a copy of its set-ups.
  void copyFrom(const C3DPlant& other);

private:
  IDocument* mDocument;
  IOrvOrvObjectDefinition* mDefinition;
  int mPlantType = 0;
  TObjectMgr<CPlantSetUp, IPlantSetUp> mSetups;
};

} // namespace TdOrv
