// A picture: a matrix of 32-bit pixels whose most significant byte is alpha.
#pragma once
#include "XTIMatrix.h"

namespace Tandrel {

static_assert(sizeof(unsigned int) == 4, "pixels are 32-bit values");

class XIImage : public XTIMatrix<unsigned int> {
protected:
  ~XIImage() = default;
};

} // namespace Tandrel
