// A heliodon: a named sun setting. The renderer places the sun from its date,
// time and place; it also carries sunshine, north direction, shadows, global
// illumination, a lens flare, five sun colours and a sky light.
#pragma once
#include "COrvPlace.h"
#include "COrvTime.h"
#include "IOrvLensFlare.h"
#include "IOrvSkylight.h"
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvHeliodon {
public:
  virtual bool getActive() const = 0;
  virtual void setActive(bool active) = 0;
  virtual COrvTime* getTime() = 0;
  virtual const COrvTime* getTime() const = 0;
  virtual COrvPlace* getPlace() = 0;
  virtual const COrvPlace* getPlace() const = 0;
  virtual double getSunshine() const = 0;
  virtual void setSunshine(double sunshine) = 0;
  virtual double getNorthAngle() const = 0;
  virtual void setNorthAngle(double angle) = 0;
  virtual bool getShadow() const = 0;
  virtual void setShadow(bool shadow) = 0;
  virtual double getShadowPower() const = 0;
  virtual void setShadowPower(double power) = 0;
  // 0 to 13; other values are refused with a message and the old level stays.
  virtual int getShadowBlur() const = 0;
  virtual void setShadowBlur(int blur) = 0;
  virtual bool getGlobalIllumination() const = 0;
  virtual void setGlobalIllumination(bool used) = 0;
  virtual double getGlobalIlluminationPower() const = 0;
  virtual void setGlobalIlluminationPower(double power) = 0;
  virtual int getGlobalIlluminationQuality() const = 0;
  virtual void setGlobalIlluminationQuality(int quality) = 0;
  // Adds a "Heliodon" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Heliodon" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual IOrvLensFlare* getLensFlare() = 0;
  virtual const IOrvLensFlare* getLensFlare() const = 0;
  virtual bool getColored() const = 0;
  virtual void setColored(bool colored) = 0;
  // Sun colours 0 to 4; a bad index is reported, getColor then answers colour 0.
  virtual const COrvColor* getColor(unsigned index) const = 0;
  virtual void setColor(unsigned index, const COrvColor& color) = 0;
  virtual bool getRadiosity() const = 0;
  virtual void setRadiosity(bool used) = 0;
  virtual IOrvSkylight* getSkyLight() = 0;
  virtual const IOrvSkylight* getSkyLight() const = 0;
  virtual ~COrvHeliodon() {}
};

} // namespace TdOrv
