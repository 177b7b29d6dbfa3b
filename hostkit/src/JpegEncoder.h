// Compresses 32-bit pixels (bytes B, G, R, A, rows from the top) into a
// baseline JPEG file image, one form for each platform (posix/: libjpeg,
// windows/: stb_image_write). The alpha byte is left out.
#pragma once
#include <vector>

#include "GSTypes.h"

namespace HostKit {

bool encodeJpeg(const unsigned char* pixels, Int32 width, Int32 height, int quality, std::vector<unsigned char>& out);

} // namespace HostKit
