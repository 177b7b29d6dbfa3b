/*
 * Supplies owned C strings, strict formatting and scanning, and the destructor report. Strings
 * come from new[] and must go back through FreeString.
 */
#include "XMLSupport.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "Diagnostics.h"
#include "OrvRaise.h"

namespace TandrelXML {

char* CopyString(const char* text) {
  if (!text) text = "";
  size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length + 1);
  return copy;
}

char* CopyOptionalString(const char* text) { return text ? CopyString(text) : nullptr; }

void FreeString(char* text) { delete[] text; }

void ReplaceString(char*& slot, const char* text) {
  // Copied before the old string is freed, so text may point into the slot's own string, and a
  // failed allocation leaves the slot unchanged.
  char* copy = CopyString(text);
  FreeString(slot);
  slot = copy;
}

void ReplaceOptionalString(char*& slot, const char* text) {
  char* copy = CopyOptionalString(text);
  FreeString(slot);
  slot = copy;
}

char* FormatBounded(char (&buffer)[2048], const char* format, va_list args) {
  if (!format) TdOrv::raiseError(nullptr);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  // vsnprintf returns the length without the final NUL, so 2047 characters just fit and 2048 are
  // refused.
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) TdOrv::raiseError(nullptr);
  return buffer;
}

void ScanOne(const char* text, const char* format, va_list args) {
  if (!text || !format) TdOrv::raiseError(nullptr);
  if (std::vsscanf(text, format, args) != 1) TdOrv::raiseError(nullptr);
}

void ReportDestructorFailure(const char* where) noexcept {
  try {
    // Rethrows the exception being handled to learn its type; with none active this would end the
    // program.
    throw;
  } catch (const std::exception& e) {
    TdOrv::emitDiagnosticf(0, "%s: Exception in destructor (%s)", where, e.what());
  } catch (...) {
    TdOrv::emitDiagnosticf(0, "%s: Exception in destructor (%s)", where, "unknown exception");
  }
}

} // namespace TandrelXML
