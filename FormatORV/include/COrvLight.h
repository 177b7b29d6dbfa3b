// A light: a point, spot or parallel source with colour, power, position and
// target, cone, shadow and global-illumination settings, a lens flare and the
// groups it belongs to. Clipping setters clip silently.
#pragma once
#include "IOrvLensFlare.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvLight {
public:
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  // 0 "Point", 1 "Spot", 2 "Parallel"; any value is stored.
  virtual int getType() const = 0;
  virtual void setType(int type) = 0;
  virtual bool getActive() const = 0;
  virtual void setActive(bool active) = 0;
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;
  // 0 to 5000.
  virtual double getPower() const = 0;
  virtual void setPower(double power) = 0;
  virtual double getDistanceNear() const = 0;
  virtual void setDistanceNear(double distance) = 0;
  virtual double getDistanceFar() const = 0;
  virtual void setDistanceFar(double distance) = 0;
  virtual const COrvVector* getPosition() const = 0;
  virtual void setPosition(const COrvVector& position) = 0;
  virtual const COrvVector* getTarget() const = 0;
  virtual void setTarget(const COrvVector& target) = 0;
  // Degrees, 0 to 360.
  virtual double getConeAngle() const = 0;
  virtual void setConeAngle(double angle) = 0;
  // 0 to 1.
  virtual double getSharpness() const = 0;
  virtual void setSharpness(double sharpness) = 0;
  // 0 "None", 1 "Traced", 2 "Soft"; any value is stored.
  virtual int getShadowType() const = 0;
  virtual void setShadowType(int type) = 0;
  // 0 to 1.
  virtual double getShadowPower() const = 0;
  virtual void setShadowPower(double power) = 0;
  // 0 to 13.
  virtual int getMapSize() const = 0;
  virtual void setMapSize(int size) = 0;
  // 0 to 1.
  virtual double getBias() const = 0;
  virtual void setBias(double bias) = 0;
  virtual bool getGlobalIllumination() const = 0;
  virtual void setGlobalIllumination(bool used) = 0;
  virtual double getGlobalIlluminationPower() const = 0;
  virtual void setGlobalIlluminationPower(double power) = 0;
  virtual int getGlobalIlluminationQuality() const = 0;
  virtual void setGlobalIlluminationQuality(int quality) = 0;
  // Adds a "Light" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Light" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getLocked() const = 0;
  virtual void setLocked(bool locked) = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  // Identifiers of the groups the light belongs to, in order.
  virtual TOrvObjectMgr<COrvUUID>* getLightsGroups() = 0;
  virtual const TOrvObjectMgr<COrvUUID>* getLightsGroups() const = 0;
  virtual IOrvLensFlare* getLensFlare() = 0;
  virtual const IOrvLensFlare* getLensFlare() const = 0;
  virtual bool getRadiosity() const = 0;
  virtual void setRadiosity(bool used) = 0;
  virtual const COrvUUID* getUUID() const = 0;
  virtual void setUUID(const COrvUUID& id) = 0;
  virtual ~COrvLight() {}
};

} // namespace TdOrv
