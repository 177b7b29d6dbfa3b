// The depth of field of a view: where the picture is sharp and how fast it
// blurs away from there.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvDepthOfField {
public:
  // Adds a "Depth.Of.Field" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Depth.Of.Field" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  // 0 "FromPoint", 1 "FromTarget", 2 "FromInfinity", 3 "FromDistance".
  virtual int getType() const = 0;
  virtual void setType(int type) = 0;
  virtual const COrvVector* getClearnessPoint() const = 0;
  virtual void setClearnessPoint(const COrvVector& point) = 0;
  virtual double getClearnessDistInv() const = 0;
  virtual void setClearnessDistInv(double value) = 0;
  virtual double getClearnessSizeInv() const = 0;
  virtual void setClearnessSizeInv(double value) = 0;
  virtual ~IOrvDepthOfField() {}
};

} // namespace TdOrv
