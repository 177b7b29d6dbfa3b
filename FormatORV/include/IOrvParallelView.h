// A parallel (orthographic) view: front, plan or axonometric, with its view
// information and its own rendering options.
#pragma once
#include "IOrvParallelViewsOpt.h"
#include "IOrvViewInfo.h"
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvParallelView {
public:
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  // 0 "Front", 1 "Plan", 2 "Axono".
  virtual int getPVType() const = 0;
  virtual void setPVType(int type) = 0;
  virtual int getViewFlags() const = 0;
  virtual void setViewFlags(int flags) = 0;
  virtual double getNorthAngle() const = 0;
  virtual void setNorthAngle(double angle) = 0;
  virtual double getSize() const = 0;
  virtual void setSize(double size) = 0;
  virtual const COrvVector* getPosition() const = 0;
  virtual void setPosition(const COrvVector& position) = 0;
  virtual const COrvVector* getTarget() const = 0;
  virtual void setTarget(const COrvVector& target) = 0;
  // Adds a "Parallel.View" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the view from its "Parallel.View" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual IOrvViewInfo* getViewInfo() = 0;
  virtual const IOrvViewInfo* getViewInfo() const = 0;
  virtual IOrvParallelViewsOpt* getRenderingOpt() = 0;
  virtual const IOrvParallelViewsOpt* getRenderingOpt() const = 0;
  virtual bool getSpecialShading() const = 0;
  virtual void setSpecialShading(bool special) = 0;

protected:
  ~IOrvParallelView() = default;
};

} // namespace TdOrv
