// A pixel image made with a size and optional initial pixels.
#pragma once
#include "XIImage.h"
#include "XTCMatrix.h"

namespace Tandrel {

class XCPixels : public XTCMatrix<unsigned int, XIImage> {
public:
  XCPixels() = default;
  // Copies width * height pixels from source, or sets them all to 0.
  XCPixels(unsigned int width, unsigned int height, const unsigned int* source = nullptr);
};

} // namespace Tandrel
