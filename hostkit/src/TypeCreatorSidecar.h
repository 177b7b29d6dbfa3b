// The Mac type and creator of a file, kept beside it in "._<name>": 8 bytes,
// the type's four characters and then the creator's.
#pragma once
#include <string>

#include "GSTypes.h"

namespace HostKit {

std::string sidecarPath(const std::string& fileSystemPath);
bool writeTypeAndCreator(const std::string& fileSystemPath, GSType type, GSType creator);
// False when nothing is kept for the file.
bool readTypeAndCreator(const std::string& fileSystemPath, GSType* type, GSType* creator);
void removeTypeAndCreator(const std::string& fileSystemPath);

} // namespace HostKit
