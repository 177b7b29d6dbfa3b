// An image file placed on a billboard: its URL, a planar frame (origin, two
// axes, width and height) and two optional cut-out colours.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class IOrvTexture {
public:
  virtual const char* getURL() const = 0;
  virtual void setURL(const char* url) = 0;
  virtual const COrvVector* getOrigin() const = 0;
  virtual void setOrigin(const COrvVector& origin) = 0;
  virtual const COrvVector* getXAxis() const = 0;
  virtual void setXAxis(const COrvVector& axis) = 0;
  virtual const COrvVector* getYAxis() const = 0;
  virtual void setYAxis(const COrvVector& axis) = 0;
  virtual double getWidth() const = 0;
  virtual void setWidth(double width) = 0;
  virtual double getHeight() const = 0;
  virtual void setHeight(double height) = 0;
  virtual bool getCutOut1Used() const = 0;
  virtual void setCutOut1Used(bool used) = 0;
  virtual const COrvColor* getCutOut1() const = 0;
  virtual void setCutOut1(const COrvColor& color) = 0;
  virtual bool getCutOut2Used() const = 0;
  virtual void setCutOut2Used(bool used) = 0;
  virtual const COrvColor* getCutOut2() const = 0;
  virtual void setCutOut2(const COrvColor& color) = 0;
  virtual bool getCutSet() const = 0;
  virtual void setCutSet(bool set) = 0;

protected:
  ~IOrvTexture() {}
};

} // namespace TdOrv
