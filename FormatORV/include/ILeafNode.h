// A leaf node: the base colours and optical factors of a surface. It ends
// every branch of a shader tree and has no children.
#pragma once
#include "ITCENode.h"
#include "OrvTypes.h"

namespace TdOrv {

class ILeafNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  virtual const COrvColor* getDiffuse() const = 0;
  virtual void setDiffuse(const COrvColor& color) = 0;
  virtual const COrvColor* getTransparent() const = 0;
  virtual void setTransparent(const COrvColor& color) = 0;
  virtual const COrvColor* getSpecular() const = 0;
  virtual void setSpecular(const COrvColor& color) = 0;
  virtual const COrvColor* getReflection() const = 0;
  virtual void setReflection(const COrvColor& color) = 0;
  virtual double getReflectionLimit() const = 0;
  virtual void setReflectionLimit(double limit) = 0;
  virtual const COrvColor* getNeonColor() const = 0;
  virtual void setNeonColor(const COrvColor& color) = 0;
  // A negative value is stored as 0.
  virtual double getNeonValue() const = 0;
  virtual void setNeonValue(double value) = 0;
  // Kept in [0, 3.5].
  virtual double getRefraction() const = 0;
  virtual void setRefraction(double refraction) = 0;
  // A negative value is stored as 0.
  virtual double getGlossy() const = 0;
  virtual void setGlossy(double glossy) = 0;
  virtual const COrvColor* getEmittingColor() const = 0;
  virtual void setEmittingColor(const COrvColor& color) = 0;
  virtual double getEmittingPower() const = 0;
  virtual void setEmittingPower(double power) = 0;

protected:
  ~ILeafNode() {}
};

} // namespace TdOrv
