// The background of the scene or of one view: a colour scheme or an image.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvBackground {
public:
  // The combined type of older files: 0 uniform, 1 graduated, 2 graduated
  // line, 3 stretched image, 4 3D image, 5 motif, 6 cubic panorama image.
  virtual int getType() const = 0;
  virtual void setType(int type) = 0;
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;
  virtual const COrvColor* getSecondColor() const = 0;
  virtual void setSecondColor(const COrvColor& color) = 0;
  virtual const COrvVector* getUpDirection() const = 0;
  virtual void setUpDirection(const COrvVector& direction) = 0;
  // 0 to 100; values below 10 are stored as 1.
  virtual double getLinePower() const = 0;
  virtual void setLinePower(double power) = 0;
  // The image's file URL; never null.
  virtual const char* getURL() const = 0;
  virtual void setURL(const char* url) = 0;
  virtual double getOriginObsolete() const = 0;
  virtual void setOriginObsolete(double origin) = 0;
  // Adds a "Background" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Background" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // 0 "None", 1 "Stretched", 2 "3D", 3 "Motif", 4 "QTVRCubic".
  virtual int getImageType() const = 0;
  virtual void setImageType(int type) = 0;
  // 0 "None", 1 "Uniform", 2 "Graduated", 3 "Graduated.Line".
  virtual int getColorType() const = 0;
  virtual void setColorType(int type) = 0;
  virtual bool getUseDefault() const = 0;
  virtual void setUseDefault(bool useDefault) = 0;
  virtual double getOrigin() const = 0;
  virtual void setOrigin(double origin) = 0;
  virtual ~COrvBackground() {}
};

} // namespace TdOrv
