// The host's system code page, Windows-1252, to and from UTF-8 (the file
// system's and the host model file's encoding). Bytes the code page leaves
// undefined map to the control character of the same value; characters it
// cannot hold become "?".
#pragma once
#include <string>

#include "HostKitExport.h"

namespace HostKit {

HOSTKIT_API std::string ansiToUtf8(const std::string& text);
HOSTKIT_API std::string utf8ToAnsi(const std::string& text);

} // namespace HostKit
