// What every view carries besides its geometry: its identity, lock, the light
// groups it shows, the heliodon it uses and its own environment records. The
// client never deletes the record or what it hands out: they live with the view.
#pragma once
#include "COrvAtmosphere.h"
#include "COrvBackground.h"
#include "IOrvCameraLight.h"
#include "IOrvClippingBox.h"
#include "IOrvDepthOfField.h"
#include "IOrvForeground.h"
#include "IOrvRendererInfo.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

class IOrvViewInfo {
public:
  virtual const COrvUUID* getUUID() const = 0;
  virtual void setUUID(const COrvUUID& id) = 0;
  virtual bool getLocked() const = 0;
  virtual void setLocked(bool locked) = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  virtual COrvBackground* getBackground() = 0;
  virtual const COrvBackground* getBackground() const = 0;
  virtual IOrvForeground* getForeground() = 0;
  virtual const IOrvForeground* getForeground() const = 0;
  // Identifiers of the light groups the view shows, in order.
  virtual TOrvObjectMgr<COrvUUID>* getLightsGroups() = 0;
  virtual const TOrvObjectMgr<COrvUUID>* getLightsGroups() const = 0;
  // The heliodon of this name lights the view; empty: none named. Never null.
  virtual const char* getHeliodonName() const = 0;
  virtual void setHeliodonName(const char* name) = 0;
  virtual IOrvCameraLight* getCameraLight() = 0;
  virtual const IOrvCameraLight* getCameraLight() const = 0;
  virtual IOrvCameraLight* getRadiosityLight() = 0;
  virtual const IOrvCameraLight* getRadiosityLight() const = 0;
  virtual COrvAtmosphere* getAtmosphere() = 0;
  virtual const COrvAtmosphere* getAtmosphere() const = 0;
  virtual IOrvDepthOfField* getDepthOfField() = 0;
  virtual const IOrvDepthOfField* getDepthOfField() const = 0;
  virtual IOrvRendererInfo* getRendererInfo() = 0;
  virtual const IOrvRendererInfo* getRendererInfo() const = 0;
  virtual IOrvClippingBox* getClippingBox() = 0;
  virtual const IOrvClippingBox* getClippingBox() const = 0;

protected:
  ~IOrvViewInfo() = default;
};

} // namespace TdOrv
