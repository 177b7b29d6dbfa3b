// The scene's ambient light: a uniform colour added to every surface.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvAmbient {
public:
  virtual const COrvColor* getColor() const = 0;
  virtual void setColor(const COrvColor& color) = 0;
  // Adds an "Ambient" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Ambient" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  virtual bool getUseDefault() const = 0;
  virtual void setUseDefault(bool useDefault) = 0;
  virtual ~COrvAmbient() {}
};

} // namespace TdOrv
