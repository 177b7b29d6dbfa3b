// A quad of a billboard entry: a triangle and a 32-bit value kept for the
// renderer. No setter checks its value.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class IOrvQuad {
public:
  // The three corners.
  virtual const COrvVector* getTriangle() const = 0;
  // Takes three vectors; none changes nothing.
  virtual void setTriangle(const COrvVector* corners) = 0;
  virtual int getValue() const = 0;
  virtual void setValue(int value) = 0;
protected:
  ~IOrvQuad() {}
};

} // namespace TdOrv
