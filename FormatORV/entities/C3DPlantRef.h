// The delegate of an instance of class "3DPlant": the season the plant shows.
#pragma once
#include "CInstanceDelegate.h"
#include "CTime.h"
#include "IDocument.h"
#include "IOrv3DPlantRef.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class C3DPlantRef final : public TOrvFrontier<IOrv3DPlantRef>, public CInstanceDelegate {
public:
  explicit C3DPlantRef(IOrvObjectInstance* instance, IDocument* document = nullptr)
      : mDocument(document), mInstance(instance) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }
  bool getHeliodonAttached() const override { return mHeliodonAttached; }
  void setHeliodonAttached(bool attached) override { mHeliodonAttached = attached; }
  COrvTime* getTime() override { return &mTime; }
  const COrvTime* getTime() const override { return &mTime; }
  int getColor() const override { return mColor; }
  void setColor(int color) override { mColor = color; }

  // "Heliodon.Attached", "Time" and the attribute "Color" of
  // "Instance.Data", each replaced when stored.
  void storeData() override;
  // Each item only when present; a bad label or date fails.
  void loadData() override;
  IOrv3DPlantRef* as3DPlantRef() override { return this; }

  void copyFrom(const C3DPlantRef& other) {
    mHeliodonAttached = other.mHeliodonAttached;
    mTime = other.mTime;
    mColor = other.mColor;
  }

private:
  IDocument* mDocument;
  IOrvObjectInstance* mInstance;
  bool mHeliodonAttached = false;
  CTime mTime;
  int mColor = -1;
};

} // namespace TdOrv
