// The raise functions: every failure the library detects itself becomes a
// std::runtime_error with one of these fixed message forms.
#pragma once

namespace TdOrv {

[[noreturn]] void raiseError(const char* text);
[[noreturn]] void raiseAssertion(const char* text);    // "%s (assertion failed)"
[[noreturn]] void raiseNullPointer(const char* text);  // "%s (pointer is NULL)"
[[noreturn]] void raiseSystemError(const char* text);  // "%s (%s)" with the last system error
[[noreturn]] void raiseFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace TdOrv
