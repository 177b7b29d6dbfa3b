/*
 * Converts text between Windows-1252 and UTF-8. Bytes below 0x80 and from 0xA0 up equal their code
 * points, so only the 32 between go through a table, read by index one way and searched the other.
 */
#include "CodePage1252.h"

namespace HostKit {
namespace {

// Indexed by byte minus 0x80; bytes without a character, such as 0x81, map to themselves and so
// survive a round trip.
const char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes suffice because no table entry exceeds 0xFFFF: 0x20AC becomes E2 82 AC.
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

} // namespace

std::string ansiToUtf8(const std::string& text) {
  std::string out;
  for (char ch : text) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else if (b < 0xA0) appendUtf8(out, kHigh[b - 0x80]);
    else appendUtf8(out, b);
  }
  return out;
}

std::string utf8ToAnsi(const std::string& text) {
  std::string out;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size(), i = 0;
  while (i < n) {
    unsigned char b = s[i];
    char32_t c;
    // 99 marks a continuation byte, which cannot begin a sequence.
    size_t extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 99;
    if (extra == 0) {
      c = b;
    } else if (extra == 99 || b >= 0xF8 || n - i <= extra) {
      out += '?';
      ++i;
      continue;
    } else {
      // The mask keeps the lead byte's payload: with two extra bytes it is 0x0F, so E2 gives 2.
      c = b & (0x3F >> extra);
      bool ok = true;
      for (size_t k = 1; k <= extra; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) ok = false;
        c = (c << 6) | (s[i + k] & 0x3F);
      }
      if (!ok) {
        // Only one byte is skipped, so decoding can resume at a valid character right behind the
        // broken lead.
        out += '?';
        ++i;
        continue;
      }
    }
    i += extra + 1;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] == c) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

} // namespace HostKit
