// The insertion object of a camera: the positions of the interactive insertion
// aids drawn in a view (axes, perspective tool, reference marks).
#pragma once
#include "OrvTypes.h"
#include "TandrelXML.h"

namespace TdOrv {

class IOrvInsertionObject {
public:
  // The element's content is written only when the object is used.
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  // Index 0 to 3; another index is reported, a getter then answers zero and a
  // setter stores nothing.
  virtual COrvVector2D getAxesPosition(unsigned index) const = 0;
  virtual void setAxesPosition(unsigned index, const COrvVector2D& position) = 0;
  // Index 0 to 5.
  virtual COrvVector2D getPerpectiveToolPosition(unsigned index) const = 0;
  virtual void setPerpectiveToolPosition(unsigned index, const COrvVector2D& position) = 0;
  // Index 0 to 3.
  virtual COrvVector getReperePosition(unsigned index) const = 0;
  virtual void setReperePosition(unsigned index, const COrvVector& position) = 0;
  // 0 x axis, 1 y axis, 2 z axis.
  virtual int getSizeAxis() const = 0;
  virtual void setSizeAxis(int axis) = 0;
  virtual bool getAxesVisibility() const = 0;
  virtual void setAxesVisibility(bool visible) = 0;
  virtual bool getModelVisibility() const = 0;
  virtual void setModelVisibility(bool visible) = 0;
  virtual bool getPerpectiveToolVisibility() const = 0;
  virtual void setPerpectiveToolVisibility(bool visible) = 0;
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getYAxeInverted() const = 0;
  virtual void setYAxeInverted(bool inverted) = 0;
  virtual ~IOrvInsertionObject() {}
};

} // namespace TdOrv
