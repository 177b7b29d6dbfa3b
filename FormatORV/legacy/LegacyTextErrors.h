// Error and warning texts of the legacy text readers.
#pragma once

namespace TdOrv {

// Holds the fixed wording of the errors and warnings that reading legacy text can raise, as
// compile-time pointers to string literals, so no caller has to free or copy them.
constexpr const char* kEndOfFile = "End of file unexpected";
constexpr const char* kNotANumber = "This is not a number";
constexpr const char* kNotAnInteger = "This is not an integer";
constexpr const char* kWrongDataType = "Reading wrong data type!";
constexpr const char* kTokenNotDecimal = "Error converting token to decimal!";
constexpr const char* kTokenNotDouble = "Error converting token to double!";
constexpr const char* kNanOrInfDouble = "NaN or INF double.";
constexpr const char* kInvalidColor = "Invalid color value";

} // namespace TdOrv
