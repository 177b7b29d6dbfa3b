// The atmosphere (fog) of the scene or of one view. The densities are 0 to 1;
// scale and noise are not negative. A record that belongs to a document clips
// and reports; one without a document stores what it gets.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvAtmosphere {
public:
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;
  virtual double getHighDensity() const = 0;
  virtual void setHighDensity(double density) = 0;
  virtual double getMediumDensity() const = 0;
  virtual void setMediumDensity(double density) = 0;
  virtual double getLowDensity() const = 0;
  virtual void setLowDensity(double density) = 0;
  virtual double getScale() const = 0;
  virtual void setScale(double scale) = 0;
  virtual double getDistanceMinimum() const = 0;
  virtual void setDistanceMinimum(double distance) = 0;
  virtual double getDistanceMaximum() const = 0;
  virtual void setDistanceMaximum(double distance) = 0;
  virtual double getNoise() const = 0;
  virtual void setNoise(double noise) = 0;
  // Adds an "Atmosphere" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Atmosphere" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getUseDefault() const = 0;
  virtual void setUseDefault(bool useDefault) = 0;
  virtual ~COrvAtmosphere() {}
};

} // namespace TdOrv
