// The document name of a host material. A name with a double quote is
// cleaned first: its first 27 characters with every double quote replaced by
// "_", followed in decimal by the sum of the bytes of the whole uncleaned
// name, each taken as a signed 8-bit number. The 27 come from 31 minus the
// length of "8192". The result is converted from the system code page to UTF-8.
#pragma once
#include <string>

namespace VEL {

// The cleaned name, still in the system code page.
std::string cleanMaterialName(const std::string& hostName);
// The cleaned name in UTF-8.
std::string materialName(const std::string& hostName);

} // namespace VEL
