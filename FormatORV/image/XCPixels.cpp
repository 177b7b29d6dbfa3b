/*
 * Sizes the buffer through Resize, then zeroes it when no source filled it.
 */
#include "XCPixels.h"

#include <algorithm>

namespace Tandrel {

XCPixels::XCPixels(unsigned int width, unsigned int height, const unsigned int* source) {
  Resize(width, height, source);
  if (!source && GetData())
    std::fill_n(GetData(), static_cast<std::size_t>(width) * height, 0u);
}

} // namespace Tandrel
