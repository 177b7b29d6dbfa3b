// Operating-system services used by the library, one implementation file each:
// posix/ for Linux and the other POSIX systems, windows/ for 32-bit Windows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace TdOrv {
namespace Platform {

// Identifier generation: 16 random bytes with RFC 4122 version-4 bits, in the
// Windows GUID byte layout. Returns false when the system cannot supply them.
bool createGuid(unsigned char out[16]);

// Replaces the generator (tests use it to make generation fail); null restores it.
using GuidGenerator = bool (*)(unsigned char out[16]);
void setGuidGenerator(GuidGenerator generator);

// The system's own generator, which createGuid uses unless replaced.
bool systemGuid(unsigned char out[16]);

// The calling thread's value in the library's one thread-local slot (null until
// set). The slot is allocated when the library is loaded; when the system has
// none to give, loading fails with "Can't get thread data".
void* threadSlotValue();
void setThreadSlotValue(void* value);

// The calling thread's last system error code and its text ("" when none).
int lastErrorCode();
std::string systemErrorText(int code);

// The ANSI code page of the machines legacy files come from (Windows-1252) to
// and from UTF-8. A character outside the code page becomes "?".
std::string ansiToUtf8(const char* text, std::size_t length);
std::string ansiToUtf8(const std::string& text);
std::string utf8ToAnsi(const char* text, std::size_t length);
std::string utf8ToAnsi(const std::string& text);

// Shows a modal error message and ends the process with exit status 0. Never
// returns. Windows shows a message box with the error icon and no owner window;
// POSIX writes the caption and the text to standard error.
[[noreturn]] void messageBoxAndExit(const char* text, const char* caption);

// Monotonic clock in milliseconds.
long long clockMilliseconds();

// Memory for the large element pools: `bytes` (a multiple of kLargeBlockAlign)
// straight from the system, aligned to kLargeBlockAlign and backed by huge
// pages where the system offers them, so that a large document is read with
// far fewer page faults. Null when it cannot be had (the caller then uses the
// C allocator). Given back with the same size.
constexpr std::size_t kLargeBlockAlign = std::size_t(2) << 20;
void* allocateLargeBlock(std::size_t bytes);
void releaseLargeBlock(void* block, std::size_t bytes);

} // namespace Platform
} // namespace TdOrv
