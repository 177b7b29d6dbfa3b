// Identifiers as documents spell them: the 16 bytes in storage order, two
// uppercase hexadecimal digits each.
#pragma once
#include <string>

#include "OrvTypes.h"

namespace orvtool {

std::string uuidText(const TdOrv::COrvUUID& uuid);
bool isNullUuid(const TdOrv::COrvUUID& uuid);

} // namespace orvtool
