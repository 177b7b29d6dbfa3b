// Windows-1252 <-> UTF-8. Legacy files come from Windows machines whose ANSI
// code page is 1252. Bytes that the code page leaves undefined map to the
// control character of the same value, as the Windows conversion does.
#include "OrvPlatform.h"

namespace TdOrv {
namespace Platform {
namespace {

// Code points of bytes 0x80..0x9F.
const char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Smallest code point each sequence length may hold; a longer form of a
// smaller one (an overlong "/" such as C0 AF) is malformed.
const char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};

// Decodes one UTF-8 sequence; a malformed one (bad lead or continuation byte,
// overlong form, surrogate, beyond U+10FFFF) yields U+FFFD and skips one byte.
char32_t decodeUtf8(const unsigned char* s, std::size_t n, std::size_t& i) {
  unsigned char b = s[i];
  if (b < 0x80) { ++i; return b; }
  std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0 || b >= 0xF8 || n - i <= extra) { ++i; return 0xFFFD; }
  char32_t c = b & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    unsigned char cont = s[i + k];
    if ((cont & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    c = (c << 6) | (cont & 0x3F);
  }
  if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return 0xFFFD; }
  i += extra + 1;
  return c;
}

} // namespace

std::string ansiToUtf8(const char* text, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) out += static_cast<char>(b);
    else if (b < 0xA0) appendUtf8(out, kHigh[b - 0x80]);
    else appendUtf8(out, b);
  }
  return out;
}

std::string ansiToUtf8(const std::string& text) { return ansiToUtf8(text.data(), text.size()); }

std::string utf8ToAnsi(const char* text, std::size_t length) {
  std::string out;
  out.reserve(length);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = 0;
  while (i < length) {
    char32_t c = decodeUtf8(s, length, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { out += static_cast<char>(c); continue; }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] == c) { mapped = static_cast<char>(0x80 + k); break; }
    out += mapped;
  }
  return out;
}

std::string utf8ToAnsi(const std::string& text) { return utf8ToAnsi(text.data(), text.size()); }

} // namespace Platform
} // namespace TdOrv
