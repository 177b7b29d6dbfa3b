// The view information record every view embeds: identity, lock, the light
// groups it shows, the heliodon it uses and its own environment records. It
// owns its background and embeds the other records.
#pragma once
#include <memory>
#include <string>

#include "CAtmosphere.h"
#include "CBackground.h"
#include "COrvCameraLight.h"
#include "COrvClippingBox.h"
#include "COrvDepthOfField.h"
#include "COrvForeground.h"
#include "COrvRendererInfo.h"
#include "IDocument.h"
#include "IOrvViewInfo.h"
#include "OrvUUID.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvViewInfo : public TOrvFrontier<IOrvViewInfo> {
public:
  using CGroupIDs = TObjectMgr<COrvUUIDX, COrvUUID>;

  // A fresh identifier, unlocked, showing only the default light group.
  explicit COrvViewInfo(IDocument* document);
  virtual ~COrvViewInfo() = default;
  COrvViewInfo(const COrvViewInfo&) = delete;
  COrvViewInfo& operator=(const COrvViewInfo&) = delete;
  IDocument* document() const { return mDocument; }

  const COrvUUID* getUUID() const override { return &mUUID; }
  // Nothing here checks that the identifier is unique. A caller that copies a view and needs a
  // separate identity has to set a new one afterwards.
  void setUUID(const COrvUUID& id) override { mUUID = id; }
  bool getLocked() const override { return mLocked; }
  void setLocked(bool locked) override { mLocked = locked; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }
  // Not null, since the constructor allocates the background and no method here resets or releases
  // it. The record keeps ownership.
  COrvBackground* getBackground() override { return mBackground.get(); }
  const COrvBackground* getBackground() const override { return mBackground.get(); }
  IOrvForeground* getForeground() override { return &mForeground; }
  const IOrvForeground* getForeground() const override { return &mForeground; }
  // Holds identifiers of light groups, not the groups themselves, so an entry has to be resolved
  // elsewhere before its lights can be used.
  TOrvObjectMgr<COrvUUID>* getLightsGroups() override { return &mLightsGroups; }
  const TOrvObjectMgr<COrvUUID>* getLightsGroups() const override { return &mLightsGroups; }
  const char* getHeliodonName() const override { return mHeliodonName.c_str(); }
  // Null clears the name to an empty string, so getHeliodonName can be read without a null test.
  void setHeliodonName(const char* name) override { mHeliodonName = name ? name : ""; }
  IOrvCameraLight* getCameraLight() override { return &mCameraLight; }
  const IOrvCameraLight* getCameraLight() const override { return &mCameraLight; }
  IOrvCameraLight* getRadiosityLight() override { return &mRadiosityLight; }
  const IOrvCameraLight* getRadiosityLight() const override { return &mRadiosityLight; }
  COrvAtmosphere* getAtmosphere() override { return &mAtmosphere; }
  const COrvAtmosphere* getAtmosphere() const override { return &mAtmosphere; }
  IOrvDepthOfField* getDepthOfField() override { return &mDepthOfField; }
  const IOrvDepthOfField* getDepthOfField() const override { return &mDepthOfField; }
  // The record pointer stays valid across copyFrom, but the element its getOptions returned
  // doesn't: the options are deleted and replaced by a copy.
  IOrvRendererInfo* getRendererInfo() override { return &mRendererInfo; }
  const IOrvRendererInfo* getRendererInfo() const override { return &mRendererInfo; }
  IOrvClippingBox* getClippingBox() override { return &mClippingBox; }
  const IOrvClippingBox* getClippingBox() const override { return &mClippingBox; }

  // Internal access for readers, writers and the old-document fix-ups.
  CBackground& background() { return *mBackground; }
  // The methods from here on return the same objects as the interface getters, but as concrete
  // types, so that their copyFrom and other internal methods can be reached.
  COrvForeground& foreground() { return mForeground; }
  CGroupIDs& lightsGroups() { return mLightsGroups; }
  COrvCameraLight& cameraLight() { return mCameraLight; }
  COrvCameraLight& radiosityLight() { return mRadiosityLight; }
  CAtmosphere& atmosphere() { return mAtmosphere; }
  COrvDepthOfField& depthOfField() { return mDepthOfField; }
  const COrvDepthOfField& depthOfField() const { return mDepthOfField; }
  COrvRendererInfo& rendererInfo() { return mRendererInfo; }
  COrvClippingBox& clippingBox() { return mClippingBox; }

  // Takes every value of the other record, its identifier and light groups
  // included; the owner stays. Raises when memory runs out.
  void copyFrom(const COrvViewInfo& other);

  // Adds "View.Info" under the view's element and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* view) const;
  // Reads a "View.Info" element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* viewInfo);

private:
  // Not owned; it is handed to the embedded records at construction, and copyFrom leaves it
  // unchanged.
  IDocument* mDocument;
  COrvUUID mUUID;
  bool mLocked = false;
  // Starts at 0 here, unlike the -1 used by object instances and definitions, so code that handles
  // both can't test for one common unset value.
  int mUIValue = 0;
  std::unique_ptr<CBackground> mBackground;
  COrvForeground mForeground;
  // Never empty after construction, because the constructor appends the default group. It may
  // become empty later, and copyFrom then carries the empty list over as it is.
  CGroupIDs mLightsGroups;
  std::string mHeliodonName;
  COrvCameraLight mCameraLight;
  // The same type as mCameraLight, but built with true where that one gets false; keep the two
  // arguments apart when changing the constructor.
  COrvCameraLight mRadiosityLight;
  CAtmosphere mAtmosphere;
  COrvDepthOfField mDepthOfField;
  COrvRendererInfo mRendererInfo;
  COrvClippingBox mClippingBox;
};

} // namespace TdOrv
