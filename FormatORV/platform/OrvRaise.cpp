/*
 * Builds the message for each kind of failure and throws it as std::runtime_error, so control
 * never returns to the caller. A null text or format becomes "exception", which keeps the suffixed
 * forms readable.
 */
#include "OrvRaise.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "OrvPlatform.h"

namespace TdOrv {
namespace {
const char* orDefault(const char* text) { return text ? text : "exception"; }
} // namespace

void raiseError(const char* text) { throw std::runtime_error(orDefault(text)); }

void raiseAssertion(const char* text) {
  throw std::runtime_error(std::string(orDefault(text)) + " (assertion failed)");
}

void raiseNullPointer(const char* text) {
  throw std::runtime_error(std::string(orDefault(text)) + " (pointer is NULL)");
}

void raiseSystemError(const char* text) {
  // Must come first: the string building below allocates and could overwrite errno.
  int code = Platform::lastErrorCode();
  std::string system = Platform::systemErrorText(code);
  // A code without a known text is shown by number; 0 gives "error #0".
  if (system.empty()) system = "error #" + std::to_string(code);
  throw std::runtime_error(std::string(orDefault(text)) + " (" + system + ")");
}

void raiseFormatted(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, orDefault(format), args);
  va_end(args);
  throw std::runtime_error(buffer);
}

} // namespace TdOrv
