// The delegate of an instance of class "Billboard": how the billboard faces
// the camera and is shaded. Its values live in the instance's
// "Instance.Data", which it edits in place.
#pragma once
#include "COrvString.h"
#include "CInstanceDelegate.h"
#include "IDocument.h"
#include "IOrvBBObjectInstance.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvBBObjectInstance final : public TOrvFrontier<IOrvBBObjectInstance>, public CInstanceDelegate {
public:
  explicit COrvBBObjectInstance(IOrvObjectInstance* instance, IDocument* document = nullptr)
      : mDocument(document), mInstance(instance), mDefinitionName(document) {}

  IOrvObjectInstance* getObjectInstance() override { return mInstance; }
  const IOrvObjectInstance* getObjectInstance() const override { return mInstance; }

  // Each item replaced in "Instance.Data".
  void storeData() override;
  // The items in order; a failure is swallowed, the values after it keep theirs.
  void loadData() override;
  IOrvBBObjectInstance* asBBObjectInstance() override { return this; }

  bool orientWithCamera() const { return mOrientWithCamera; }
  bool verticalFlip() const { return mVerticalFlip; }
  bool horizontalFlip() const { return mHorizontalFlip; }
  int renderType() const { return mRenderType; }
  double shininess() const { return mShininess; }
  double roughness() const { return mRoughness; }
  double brightness() const { return mBrightness; }
  double contrast() const { return mContrast; }
  int kind() const { return mKind; }
  double definitionSize() const { return mDefinitionSize; }
  COrvString& definitionName() { return mDefinitionName; }

  // Takes every value of the other delegate; raises when memory runs out.
  void copyFrom(const COrvBBObjectInstance& other) {
    mOrientWithCamera = other.mOrientWithCamera;
    mVerticalFlip = other.mVerticalFlip;
    mHorizontalFlip = other.mHorizontalFlip;
    mRenderType = other.mRenderType;
    mShininess = other.mShininess;
    mRoughness = other.mRoughness;
    mBrightness = other.mBrightness;
    mContrast = other.mContrast;
    mKind = other.mKind;
    mDefinitionSize = other.mDefinitionSize;
    mDefinitionName.copyFrom(&other.mDefinitionName);
  }

private:
  IDocument* mDocument;
  IOrvObjectInstance* mInstance;
  bool mOrientWithCamera = true;
  bool mVerticalFlip = false;
  bool mHorizontalFlip = false;
  int mRenderType = 1;
  double mShininess = 0.5;
  double mRoughness = 700;
  double mBrightness = 0;
  double mContrast = 1;
  int mKind = 1;
  double mDefinitionSize = 100;
  COrvString mDefinitionName;
};

} // namespace TdOrv
