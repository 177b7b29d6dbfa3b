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
    // Every end has its start before it in the window.
    if (mEnds == 0 && !reload()) return false;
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
    return mEnds != 0;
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

// The `length` (1 to 8) bytes at `at` moved to the top of a word, each less
// '0', the bytes below them zero: digits become 0 to 9 in place.
inline std::uint64_t topAligned(const unsigned char* at, int length) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return (word ^ 0x3030303030303030ull) << (8 * (8 - length));
}
// The bytes of a top-aligned word that are no digit (each as its high four
// bits); the zero bytes below the token count as digits.
inline std::uint64_t otherBytes(std::uint64_t d) {
  // A byte is no digit when its high half is set or adding 6 carries into it.
  return (d | (d + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull;
}
// The value of the digits of a top-aligned word.
inline std::uint64_t combine(std::uint64_t d) {
  d = d * 10 + (d >> 8);
  return (((d & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((d >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
}

// An optionally signed integer of at most eight digits.
inline bool readInt(const unsigned char* at, int length, int* value) {
  if (!QuickNumber::kEightAtOnce) return false;
  if (length <= 8) {
    const std::uint64_t d = topAligned(at, length);
    if (otherBytes(d) == 0) {
      *value = static_cast<int>(combine(d));
      return true;
    }
  }
  if (*at != '-' && *at != '+') return false;
  const bool negative = *at == '-';
  if (length < 2 || length > 9) return false;
  const std::uint64_t d = topAligned(at + 1, length - 1);
  if (otherBytes(d) != 0) return false;
  const int magnitude = static_cast<int>(combine(d));
  *value = negative ? -magnitude : magnitude;
  return true;
}

// An optionally signed decimal: one to eight integer digits, then optionally
// a point and at most seven fraction digits, as the mantissa (with the sign)
// and the power of ten that divides it. Such a mantissa is below 2^53, so the
// quotient is the nearest double, as the number reader gives it; integers
// come with the divisor 1.
inline bool readDecimal(const unsigned char* at, int length, double* mantissa, double* divisor) {
  if (!QuickNumber::kEightAtOnce) return false;
  bool negative = false;
  if (*at == '-' || *at == '+') {
    negative = *at == '-';
    ++at;
    --length;
  }
  if (length < 1) return false;
  std::uint64_t value;
  int fraction = 0;
  if (length <= 8) {
    // The whole token in one word: digits and at most one point, which is
    // taken out before the digits are combined.
    const std::uint64_t d = topAligned(at, length);
    std::uint64_t other = otherBytes(d);
    if (other == 0) {
      value = combine(d);
    } else {
      const int point = QuickNumber::lowestSetByte(other);  // in the word; the token starts at byte 8 - length
      other &= ~(0xFFull << (8 * point));
      if (other != 0 || point == 8 - length || ((d >> (8 * point)) & 0xFF) != ('.' ^ '0')) return false;
      const std::uint64_t below = (1ull << (8 * point)) - 1;
      value = combine((d & ~below & ~(0xFFull << (8 * point))) | ((d & below) << 8));
      fraction = 7 - point;
    }
  } else {
    const int digits = QuickNumber::eightDigits(at, &value);
    if (digits == 0 || at[digits] != '.') return false;
    fraction = length - digits - 1;
    if (fraction > 7) return false;
    std::uint64_t part = 0;
    if (fraction > 0 && QuickNumber::eightDigits(at + digits + 1, &part) != fraction) return false;
    value = value * QuickNumber::kIntPowersOfTen[fraction] + part;
  }
  const double magnitude = static_cast<double>(static_cast<std::int64_t>(value));
  *mantissa = negative ? -magnitude : magnitude;
  *divisor = QuickNumber::kPowersOfTen[fraction];
  return true;
}

inline bool readDouble(const unsigned char* at, int length, double* value) {
  double mantissa, divisor;
  if (!readDecimal(at, length, &mantissa, &divisor)) return false;
  *value = mantissa / divisor;
  return true;
}

// Three decimals divided at once where two divisions fit one instruction.
inline void divideThree(const double* mantissas, const double* divisors, double* out) {
#if defined(__SSE2__)
  _mm_storeu_pd(out, _mm_div_pd(_mm_loadu_pd(mantissas), _mm_loadu_pd(divisors)));
#else
  out[0] = mantissas[0] / divisors[0];
  out[1] = mantissas[1] / divisors[1];
#endif
  out[2] = mantissas[2] / divisors[2];
}

} // namespace QuickToken
} // namespace TdOrv
