// Reads a PNG or JPEG file (told apart by their first bytes) into 32-bit
// pixels, bytes B, G, R, A, rows from the top.
#pragma once
#include <string>
#include <vector>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace HostKit {

struct HostImage {
  Int32 width = 0, height = 0;
  std::vector<UInt32> pixels;
};

// False with a message when the file cannot be read or is too large.
HOSTKIT_API bool readHostImage(const std::string& path, HostImage& image, std::string& error);

} // namespace HostKit
