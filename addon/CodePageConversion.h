// Conversions between a code page and UTF-16 in the manner of the system's
// MultiByteToWideChar and WideCharToMultiByte. Code page 0 is the system's
// ANSI code page, Windows-1252 on this platform; 65001 is UTF-8.
// With a null output the functions measure; they answer the number of units
// written (or needed), 0 on failure (an unknown code page, an output too small).
#pragma once
#include <cstddef>

namespace VEL {

constexpr unsigned kSystemCodePage = 0;
constexpr unsigned kWindows1252 = 1252;
constexpr unsigned kUtf8CodePage = 65001;

// Malformed UTF-8 gives U+FFFD.
std::size_t multiByteToUtf16(unsigned codePage, const char* text, std::size_t length, char16_t* out,
                             std::size_t outSize);
// Characters the code page cannot hold give "?".
std::size_t utf16ToMultiByte(unsigned codePage, const char16_t* text, std::size_t length, char* out,
                             std::size_t outSize);

} // namespace VEL
