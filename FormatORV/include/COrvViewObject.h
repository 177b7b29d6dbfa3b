// An object view: a camera orbiting a centre to render turntable images.
// Angles are whole degrees.
#pragma once
#include "IOrvViewInfo.h"
#include "IOrvViewOpt.h"
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvViewObject {
public:
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual int getViewFlags() const = 0;
  virtual void setViewFlags(int flags) = 0;
  // 1 to 180, clipped silently.
  virtual double getFocal() const = 0;
  virtual void setFocal(double focal) = 0;
  virtual const COrvVector* getCenter() const = 0;
  virtual void setCenter(const COrvVector& center) = 0;
  // Not negative: a negative radius is stored as 0 and answers false.
  virtual double getRadius() const = 0;
  virtual bool setRadius(double radius) = 0;
  // 0 to 360, clipped silently.
  virtual int getHorizontalAngle() const = 0;
  virtual void setHorizontalAngle(int angle) = 0;
  // 0 to 180, clipped silently.
  virtual int getVerticalAngle() const = 0;
  virtual void setVerticalAngle(int angle) = 0;
  virtual int getHorizontalStep() const = 0;
  virtual void setHorizontalStep(int step) = 0;
  virtual int getVerticalStep() const = 0;
  virtual void setVerticalStep(int step) = 0;
  virtual int getHorizontalShift() const = 0;
  virtual void setHorizontalShift(int shift) = 0;
  virtual int getVerticalShift() const = 0;
  virtual void setVerticalShift(int shift) = 0;
  virtual double getHorizontalStart() const = 0;
  virtual void setHorizontalStart(double start) = 0;
  virtual double getVerticalStart() const = 0;
  virtual void setVerticalStart(double start) = 0;
  virtual int getOriginAngle() const = 0;
  virtual void setOriginAngle(int angle) = 0;
  // Adds a "View.Object" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the view from its "View.Object" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual IOrvViewInfo* getViewInfo() = 0;
  virtual const IOrvViewInfo* getViewInfo() const = 0;
  virtual IOrvViewOpt* getRenderingOpt() = 0;
  virtual const IOrvViewOpt* getRenderingOpt() const = 0;
  virtual ~COrvViewObject() {}
};

} // namespace TdOrv
