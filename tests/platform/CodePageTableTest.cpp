// Every byte of Windows-1252 through the platform's conversion, against the
// code page's published mapping: the POSIX table and the Windows system
// conversion must give the same text.
#include <gtest/gtest.h>

#include <string>

#include "OrvPlatform.h"

using namespace TdOrv;

namespace {

// Unicode of bytes 0x80..0x9F in Windows-1252; the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value.
const char32_t kPublished[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t unicodeOf(unsigned b) { return b >= 0x80 && b < 0xA0 ? kPublished[b - 0x80] : b; }

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

TEST(CodePageTable, EveryByteBothWays) {
  std::string allBytes, allUtf8;
  for (unsigned b = 0; b < 256; ++b) {
    std::string ansi(1, static_cast<char>(b));
    std::string expected = utf8(unicodeOf(b));
    EXPECT_EQ(Platform::ansiToUtf8(ansi), expected) << "byte " << b;
    EXPECT_EQ(Platform::utf8ToAnsi(expected), ansi) << "byte " << b;
    allBytes += ansi;
    allUtf8 += expected;
  }
  // The whole code page at once, the zero byte included.
  EXPECT_EQ(Platform::ansiToUtf8(allBytes), allUtf8);
  EXPECT_EQ(Platform::utf8ToAnsi(allUtf8), allBytes);
  EXPECT_EQ(Platform::ansiToUtf8(""), "");
  EXPECT_EQ(Platform::utf8ToAnsi(""), "");
}

TEST(CodePageTable, CharactersOutsideBecomeOneQuestionMarkEach) {
  const std::pair<const char*, const char*> cases[] = {
      {"\xC4\x80", "?"},                // A with macron: no look-alike "A"
      {"\xE2\x88\x9E", "?"},            // infinity: no look-alike "8"
      {"a\xF0\x9F\x98\x80z", "a?z"},    // outside the 16-bit range: one character
      {"\xE4\xB8\xAD\xE2\x82\xAC", "?\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Platform::utf8ToAnsi(c.first), c.second) << c.first;
}

// Malformed text never decodes to a character it does not spell: an overlong
// form of "/" or "." must not carry a path separator into a legacy file name.
TEST(CodePageTable, MalformedSequencesGiveNoCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"\xC0\xAF", "??"},                   // overlong "/"
      {"a\xE0\x80\xAF" "b", "a???b"},      // overlong "/", three bytes
      {"\xF0\x80\x80\xAF", "????"},         // overlong "/", four bytes
      {"\xC0\xAE\xC0\xAE", "????"},         // overlong ".."
      {"\xED\xA0\x80", "???"},              // surrogate
      {"\xF4\x90\x80\x80", "????"},         // beyond U+10FFFF
      {"\xE4\xB8", "??"},                    // cut short
  };
  for (const auto& c : cases) {
    std::string out = Platform::utf8ToAnsi(c.first);
    EXPECT_EQ(out.find_first_of("/."), std::string::npos) << c.first;
#ifndef _WIN32
    // The system conversion on Windows has its own count of replacements.
    EXPECT_EQ(out, c.second) << c.first;
#endif
  }
}

} // namespace
