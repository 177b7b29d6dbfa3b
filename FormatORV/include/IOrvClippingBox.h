// The box outside which a view's rendering is cut away.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvClippingBox {
public:
  // Adds a "Clipping.Box" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Clipping.Box" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual const COrvVector* getMinimum() const = 0;
  virtual void setMinimum(const COrvVector& minimum) = 0;
  virtual const COrvVector* getMaximum() const = 0;
  virtual void setMaximum(const COrvVector& maximum) = 0;
  virtual bool getVisible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool getActive() const = 0;
  virtual void setActive(bool active) = 0;
  virtual ~IOrvClippingBox() {}
};

} // namespace TdOrv
