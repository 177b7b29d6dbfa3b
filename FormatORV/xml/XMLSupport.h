// Small helpers shared by the node classes: owned string copies and the
// report of a failure caught in a destructor.
#pragma once

#include <cstdarg>

namespace TandrelXML {

// A heap copy of `text` (an empty text for none); free it with FreeString.
char* CopyString(const char* text);
// A heap copy of `text`, or none for none.
char* CopyOptionalString(const char* text);
void FreeString(char* text);
// Replaces *slot by a copy of text (CopyString), freeing the old one.
void ReplaceString(char*& slot, const char* text);
void ReplaceOptionalString(char*& slot, const char* text);

// printf into a 2048-byte buffer; a result of 2048 bytes or more is an error.
// Returns the buffer passed.
char* FormatBounded(char (&buffer)[2048], const char* format, va_list args);
// vsscanf that must convert exactly one item.
void ScanOne(const char* text, const char* format, va_list args);

// Call inside a catch block of a destructor: sends
// "<where>: Exception in destructor (<text>)" to the diagnostic channel.
void ReportDestructorFailure(const char* where) noexcept;

} // namespace TandrelXML
