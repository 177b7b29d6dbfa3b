// Operating-system services used by the library, one implementation file each.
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

// The calling thread's last system error code and its text ("" when none).
int lastErrorCode();
std::string systemErrorText(int code);

// The system ANSI code page (Windows-1252) to and from UTF-8.
std::string ansiToUtf8(const char* text, std::size_t length);
std::string ansiToUtf8(const std::string& text);
std::string utf8ToAnsi(const char* text, std::size_t length);
std::string utf8ToAnsi(const std::string& text);

// Shows a modal error message (here: both texts on standard error) and ends the
// process with exit status 0. Never returns.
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
