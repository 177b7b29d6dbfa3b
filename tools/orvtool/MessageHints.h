// English explanations of the library's texts that are terse or French
// (the format fixes those texts, so they cannot be changed).
#pragma once
#include <string>

namespace orvtool {

// The hint for a library message, empty when it needs none.
std::string hintFor(const std::string& message);

} // namespace orvtool
