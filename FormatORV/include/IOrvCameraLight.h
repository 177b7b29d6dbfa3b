// A light attached to a view's camera: the camera light, or the radiosity
// light when the radiosity flag is set.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvCameraLight {
public:
  // Adds a "Radiosity.Light" or "Camera.Light" element under parent and
  // returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first child of that name under parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  virtual bool getRadiosityLight() const = 0;
  virtual void setRadiosityLight(bool radiosity) = 0;
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;
  virtual double getPower() const = 0;
  virtual void setPower(double power) = 0;
  virtual ~IOrvCameraLight() {}
};

} // namespace TdOrv
