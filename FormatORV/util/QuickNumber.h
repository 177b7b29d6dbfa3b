// The quick way through the numbers of the point and polygon data blocks:
// plain decimals and integers followed by a blank, read straight from a span
// of bytes. Each reader says whether it read the number, ran into the end
// of the span (the number may go on beyond it) or met something else (a word,
// an exponent, a long or unusual number), which the full number reader then
// takes from the same place. What the quick way reads it reads exactly as the
// full reader does: integers saturate to the int range, decimals are the
// nearest double.
//
// Spans must stay readable for eight bytes past their end: the digits are
// taken eight at a time.
#pragma once
#include <cstdint>
#include <cstring>

namespace TdOrv {
namespace QuickNumber {

enum Outcome { kRead, kSpanEnd, kOther };

inline bool isDigit(int c) { return static_cast<unsigned>(c - '0') <= 9u; }
inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr long long kIntLimit = 2147483648LL;
// Decimals with at most this mantissa and 22 fraction digits are exact as a
// quotient of two exactly represented doubles, so one division rounds right.
constexpr std::uint64_t kExactMantissa = 1ull << 53;

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kIntPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && (defined(__GNUC__) || defined(__clang__))
constexpr bool kEightAtOnce = true;
inline int lowestSetByte(std::uint64_t bits) { return __builtin_ctzll(bits) >> 3; }
#else
constexpr bool kEightAtOnce = false;
inline int lowestSetByte(std::uint64_t) { return 0; }
#endif

// The decimal digits at `p`, at most eight, taken as one 64-bit word: their
// number, and their value in `value` (untouched when there is none). Bytes
// after the first non-digit do not matter.
inline int eightDigits(const unsigned char* p, std::uint64_t* value) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  const std::uint64_t x = word ^ 0x3030303030303030ull;  // digits become 0..9
  // A byte is no digit when its high half is set or adding 6 carries into it.
  const std::uint64_t other = (x | (x + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull;
  const int n = other ? lowestSetByte(other) : 8;
  if (n == 0) return 0;
  // The n digits to the top of the word (leading zeros below), then pairs,
  // quads and the whole eight combined.
  std::uint64_t d = x << (8 * (8 - n));
  d = d * 10 + (d >> 8);
  d = (((d & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((d >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32;
  *value = d;
  return n;
}

// Blanks, then an optional sign. kSpanEnd when the span ends first.
inline Outcome skipToNumber(const unsigned char*& p, const unsigned char* end, bool* negative) {
  while (p < end && isBlank(*p)) ++p;
  if (p == end) return kSpanEnd;
  *negative = false;
  if (*p == '+' || *p == '-') {
    *negative = *p++ == '-';
    if (p == end) return kSpanEnd;
  }
  return kRead;
}

// An optionally signed integer and the blank after it; on kRead `p` is past
// the blank, otherwise it is unchanged.
inline Outcome readInt(const unsigned char*& at, const unsigned char* end, int* value) {
  const unsigned char* p = at;
  bool negative;
  if (skipToNumber(p, end, &negative) != kRead) return kSpanEnd;
  if (kEightAtOnce) {
    // Up to seven digits at once: far inside the int range.
    std::uint64_t magnitude;
    const int n = eightDigits(p, &magnitude);
    if (n == 0) return kOther;
    if (n < 8) {
      if (p + n >= end) return kSpanEnd;
      if (!isBlank(p[n])) return kOther;
      at = p + n + 1;
      *value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
      return kRead;
    }
  }
  if (!isDigit(*p)) return kOther;
  long long magnitude = 0;
  for (; p < end && isDigit(*p); ++p)
    if (magnitude < kIntLimit) magnitude = magnitude * 10 + (*p - '0');
  if (p == end) return kSpanEnd;
  if (!isBlank(*p)) return kOther;
  at = p + 1;
  // Beyond the int range the value saturates instead of wrapping.
  if (negative)
    *value = magnitude >= kIntLimit ? INT32_MIN : static_cast<int>(-magnitude);
  else
    *value = magnitude >= kIntLimit ? INT32_MAX : static_cast<int>(magnitude);
  return kRead;
}

// A decimal with at least one integer digit, exactly representable as a
// quotient of two doubles, and the blank after it; on kRead `p` is past the
// blank, `*point` tells whether it had a decimal point; otherwise `p` is
// unchanged.
inline Outcome readDouble(const unsigned char*& at, const unsigned char* end, double* value, bool* point) {
  const unsigned char* p = at;
  bool negative;
  if (skipToNumber(p, end, &negative) != kRead) return kSpanEnd;
  if (kEightAtOnce) {
    // Up to seven integer and seven fraction digits, eight at a time.
    std::uint64_t whole, part = 0;
    const int n = eightDigits(p, &whole);
    if (n == 0) return kOther;  // ".5", words: the full reader's
    if (n < 8) {
      const unsigned char* q = p + n;
      if (q >= end) return kSpanEnd;
      int fraction = 0;
      bool hadPoint = false;
      if (*q == '.') {
        hadPoint = true;
        fraction = eightDigits(q + 1, &part);
        q += 1 + fraction;
      }
      if (fraction < 8) {
        if (q >= end) return kSpanEnd;
        const std::uint64_t mantissa = whole * kIntPowersOfTen[fraction] + part;
        if (isBlank(*q) && mantissa <= kExactMantissa) {
          at = q + 1;
          *point = hadPoint;
          // Below 2^53 the signed conversion is exact, and quicker than the unsigned one.
          const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
          *value = negative ? -magnitude : magnitude;
          return kRead;
        }
        if (!isBlank(*q)) return kOther;
      }
    }
  }
  if (!isDigit(*p)) return kOther;
  // Every digit counts, leading zeros too: at most 19 keep the mantissa
  // exact in 64 bits (longer texts take the full reader's way).
  std::uint64_t mantissa = 0;
  int significant = 0, fraction = 0;
  bool hadPoint = false;
  for (; p < end && isDigit(*p); ++p, ++significant) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  if (p < end && *p == '.') {
    hadPoint = true;
    const unsigned char* first = ++p;
    for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    fraction = static_cast<int>(p - first);
    significant += fraction;
  }
  if (p == end) return kSpanEnd;
  if (!isBlank(*p) || significant > 19 || mantissa > kExactMantissa || fraction > 22) return kOther;
  at = p + 1;
  *point = hadPoint;
  const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
  *value = negative ? -magnitude : magnitude;
  return kRead;
}

} // namespace QuickNumber
} // namespace TdOrv
