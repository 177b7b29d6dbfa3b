// The blank-separated tokens of a span of data-block text, found 64 bytes at a
// time: one pass marks the blanks (space, tab, line feed, carriage return) of
// the next 64 bytes as bits, and each token's start and end then come from
// those bits instead of from looking at its bytes one after another. Only
// tokens followed by a blank inside the span are given out; a token that may
// go on beyond the span is not.
//
// The span must stay readable for kReadAhead bytes past its end (what lies
// there does not matter). Copying a window is cheap, so that a reader can try
// a whole item on a copy and keep it only when the item was read.
//
// The token readers below take a plain number as the data blocks' number
// reader takes it on its quick way, and give the same value; whatever else
// the token holds they leave to that reader (false).
#pragma once
#include <cstdint>
#include <cstring>

#include "QuickNumber.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TdOrv {

class CTokenWindow {
public:
  static constexpr int kReadAhead = 64;

  CTokenWindow(const unsigned char* at, const unsigned char* end) : mEnd(end) { load(at); }

  // The next token (`length` bytes at `start`) and the blank after it.
  bool next(const unsigned char*& start, int& length) {
    if ((mStarts == 0 || mEnds == 0) && !reload()) return false;
    const int s = lowestBit(mStarts);
    const int e = lowestBit(mEnds);
    mStarts &= mStarts - 1;
    mEnds &= mEnds - 1;
    start = mBase + s;
    length = e - s;
    mLast = e;
    return true;
  }
  // The byte after the blank that ended the last token given out (the
  // window's start before the first).
  const unsigned char* after() const { return mBase + mLast + 1; }

private:
  // The 64 bytes from `at` on, clipped to the span.
  void load(const unsigned char* at) {
    mBase = at;
    mLast = -1;
    const long left = static_cast<long>(mEnd - at);
    const std::uint64_t inSpan = left >= 64 ? ~0ull : left > 0 ? (1ull << left) - 1 : 0;
    const std::uint64_t blanks = blankBits(at) & inSpan;
    const std::uint64_t filled = ~blanks & inSpan;
    // The byte before the window counts as a blank: a token starts with it.
    mStarts = filled & ~(filled << 1);
    mEnds = blanks & (filled << 1);
  }
  // A token that reaches past the window: the window moves on to start
  // after the last token given out. False when no token can be given there.
  bool reload() {
    const unsigned char* at = after();
    if (at == mBase) return false;  // nothing given out: moving would not help
    load(at);
    return mStarts != 0 && mEnds != 0;
  }

  static int lowestBit(std::uint64_t bits) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(bits);
#else
    int n = 0;
    while (!(bits & 1)) {
      bits >>= 1;
      ++n;
    }
    return n;
#endif
  }

  static std::uint64_t blankBits(const unsigned char* at) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * k));
      const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, space), _mm_cmpeq_epi8(x, tab)),
                                         _mm_or_si128(_mm_cmpeq_epi8(x, lineFeed), _mm_cmpeq_epi8(x, carriageReturn)));
      bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu) << (16 * k);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int k = 0; k < 64; ++k)
      if (QuickNumber::isBlank(at[k])) bits |= 1ull << k;
    return bits;
#endif
  }

  const unsigned char* mBase = nullptr;
  const unsigned char* mEnd;
  std::uint64_t mStarts = 0;  // bit k: a token starts at mBase + k
  std::uint64_t mEnds = 0;    // bit k: a token ends before the blank at mBase + k
  int mLast = -1;
};

namespace QuickToken {

// The value of the `count` (1 to 8) digits in the low bytes of `x`, each
// byte already 0 to 9, the first digit in the lowest byte.
inline std::uint64_t combineDigits(std::uint64_t x, int count) {
  std::uint64_t d = x << (8 * (8 - count));
  d = d * 10 + (d >> 8);
  return (((d & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((d >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
}

// An optionally signed integer of at most eight digits.
inline bool readInt(const unsigned char* at, int length, int* value) {
  if (!QuickNumber::kEightAtOnce) return false;
  bool negative = false;
  if (*at == '-' || *at == '+') {
    negative = *at == '-';
    ++at;
    --length;
  }
  if (length < 1 || length > 8) return false;
  std::uint64_t magnitude;
  if (QuickNumber::eightDigits(at, &magnitude) != length) return false;
  *value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  return true;
}

// An optionally signed decimal: one to eight integer digits, then optionally
// a point and at most seven fraction digits. Such a mantissa is below 2^53,
// so the quotient is the nearest double, as the number reader gives it.
inline bool readDouble(const unsigned char* at, int length, double* value) {
  if (!QuickNumber::kEightAtOnce) return false;
  bool negative = false;
  if (*at == '-' || *at == '+') {
    negative = *at == '-';
    ++at;
    --length;
  }
  if (length < 1) return false;
  if (length <= 8) {
    // The whole token in one word: digits and at most one point, which is
    // taken out before the digits are combined.
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    const std::uint64_t x = word ^ 0x3030303030303030ull;
    const std::uint64_t inToken = length == 8 ? ~0ull : (1ull << (8 * length)) - 1;
    std::uint64_t other = (x | (x + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull & inToken;
    if (other == 0) {
      const double magnitude = static_cast<double>(static_cast<std::int64_t>(combineDigits(x, length)));
      *value = negative ? -magnitude : magnitude;
      return true;
    }
    const int point = QuickNumber::lowestSetByte(other);
    const std::uint64_t below = (1ull << (8 * point)) - 1;
    other &= ~(0xFFull << (8 * point));
    if (point == 0 || other != 0 || at[point] != '.') return false;
    const int fraction = length - 1 - point;
    const std::uint64_t mantissa = combineDigits((x & below) | ((x >> 8) & ~below), length - 1);
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / QuickNumber::kPowersOfTen[fraction];
    *value = negative ? -magnitude : magnitude;
    return true;
  }
  std::uint64_t whole;
  const int digits = QuickNumber::eightDigits(at, &whole);
  if (digits == 0) return false;
  double magnitude;
  if (digits == length) {
    magnitude = static_cast<double>(static_cast<std::int64_t>(whole));
  } else {
    const int fraction = length - digits - 1;
    if (at[digits] != '.' || fraction > 7) return false;
    std::uint64_t part = 0;
    if (fraction > 0 && QuickNumber::eightDigits(at + digits + 1, &part) != fraction) return false;
    const std::uint64_t mantissa = whole * QuickNumber::kIntPowersOfTen[fraction] + part;
    magnitude = static_cast<double>(static_cast<std::int64_t>(mantissa)) / QuickNumber::kPowersOfTen[fraction];
  }
  *value = negative ? -magnitude : magnitude;
  return true;
}

} // namespace QuickToken
} // namespace TdOrv
