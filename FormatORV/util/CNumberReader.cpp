#include "CNumberReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <fast_float/fast_float.h>

#include "COrvStream.h"
#include "IDocument.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNotANumber = "This is not a number";
constexpr const char* kNotAnInteger = "This is not a integer";
constexpr long long kIntLimit = 2147483648LL;
// Decimals with at most this mantissa and 22 fraction digits are exact as a
// quotient of two exactly represented doubles, so one division rounds right.
constexpr std::uint64_t kExactMantissa = 1ull << 53;
constexpr int kTextBuffer = 64;

const double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool isDigit(int c) { return static_cast<unsigned>(c - '0') <= 9u; }
inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Bytes behind the chunk, so that eight bytes can be loaded at any position
// inside it.
constexpr int kPadding = 16;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && (defined(__GNUC__) || defined(__clang__))
constexpr bool kEightAtOnce = true;
inline int lowestSetByte(std::uint64_t bits) { return __builtin_ctzll(bits) >> 3; }
#else
constexpr bool kEightAtOnce = false;
inline int lowestSetByte(std::uint64_t) { return 0; }
#endif

// The decimal digits at `p`, at most eight, taken as one 64-bit word: their
// number, and their value in `value`. Bytes after the first non-digit do not
// matter (they may lie beyond the valid bytes of the buffer).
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

const std::uint64_t kIntPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

} // namespace

CNumberReader::CNumberReader(IDocument* document, COrvStream* source, int chunkSize)
    : mDocument(document),
      mSource(source),
      mChunk(chunkSize > 0 ? chunkSize : 1),
      mBuffer(nullptr),
      mIndex(0),
      mFill(0),
      mEnded(false) {
  if (!source) raiseNullPointer("Data block stream is NULL");
  mStorage.assign(static_cast<std::size_t>(mChunk) + kPadding, 0);
  mBuffer = mStorage.data();
}

bool CNumberReader::refill() {
  if (mEnded) return false;
  int given = mSource->read(mBuffer, mChunk);
  if (given < mChunk) mEnded = true;
  if (given <= 0) return false;
  if (given > mChunk) given = mChunk;
  mFill = given;
  mIndex = 0;
  return true;
}

void CNumberReader::warn(const char* text) {
  if (mDocument) mDocument->message(text);
}

void CNumberReader::endNumber(int c, const char* error) {
  if (c != -1 && !isBlank(c)) raiseError(error);
}

inline bool CNumberReader::quickInt(int* value) {
  const unsigned char* p = mBuffer + mIndex;
  const unsigned char* end = mBuffer + mFill;
  while (p < end && isBlank(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p >= end) return false;
  if (kEightAtOnce) {
    // Up to seven digits at once: far inside the int range.
    std::uint64_t magnitude;
    const int n = eightDigits(p, &magnitude);
    if (n > 0 && n < 8 && p + n < end && isBlank(p[n])) {
      mIndex = static_cast<int>(p + n + 1 - mBuffer);
      *value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
      return true;
    }
  }
  if (!isDigit(*p)) return false;
  long long magnitude = 0;
  for (; p < end && isDigit(*p); ++p)
    if (magnitude < kIntLimit) magnitude = magnitude * 10 + (*p - '0');
  if (p >= end || !isBlank(*p)) return false;
  mIndex = static_cast<int>(p + 1 - mBuffer);
  if (negative)
    *value = magnitude >= kIntLimit ? INT32_MIN : static_cast<int>(-magnitude);
  else
    *value = magnitude >= kIntLimit ? INT32_MAX : static_cast<int>(magnitude);
  return true;
}

int CNumberReader::readIntRun(int* out, int max) {
  int count = 0;
  while (count < max && quickInt(out + count)) ++count;
  return count;
}

int CNumberReader::readInt() {
  // Quick path: the number and the blank after it lie in the buffer.
  int quick;
  if (quickInt(&quick)) return quick;
  int c = nextNonBlank();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = nextByte();
  }
  if (!isDigit(c)) raiseError(kNotANumber);
  long long magnitude = c - '0';
  while (isDigit(c = nextByte()))
    if (magnitude < kIntLimit) magnitude = magnitude * 10 + (c - '0');
  if (c == '.') raiseError(kNotAnInteger);
  endNumber(c, kNotANumber);
  // Beyond the int range the value saturates instead of wrapping.
  if (negative) return magnitude >= kIntLimit ? INT32_MIN : static_cast<int>(-magnitude);
  return magnitude >= kIntLimit ? INT32_MAX : static_cast<int>(magnitude);
}

double CNumberReader::slowDecimal(const char* text, int length) {
  double value = 0.0;
  fast_float::from_chars_result result = fast_float::from_chars(text, text + length, value);
  if (result.ec != std::errc() || result.ptr != text + length || !std::isfinite(value)) raiseError(kNotANumber);
  return value;
}

double CNumberReader::readDouble(bool* hadPoint) {
  {
    // Quick path: a plain decimal whose blank lies in the buffer, exactly
    // representable as a quotient of two doubles; anything else goes on below.
    const unsigned char* p = mBuffer + mIndex;
    const unsigned char* end = mBuffer + mFill;
    while (p < end && isBlank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (kEightAtOnce && p < end) {
      // Up to seven integer and seven fraction digits, eight at a time.
      std::uint64_t whole, part = 0;
      const int n = eightDigits(p, &whole);
      if (n > 0 && n < 8) {
        const unsigned char* q = p + n;
        int fraction = 0;
        bool point = false;
        if (q < end && *q == '.') {
          point = true;
          fraction = eightDigits(q + 1, &part);
          q += 1 + fraction;
        }
        const std::uint64_t mantissa = whole * kIntPowersOfTen[fraction] + part;
        if (fraction < 8 && q < end && isBlank(*q) && mantissa <= kExactMantissa) {
          mIndex = static_cast<int>(q + 1 - mBuffer);
          if (point && hadPoint) *hadPoint = true;
          double value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
          return negative ? -value : value;
        }
      }
    }
    if (p < end && isDigit(*p)) {
      // Every digit counts, leading zeros too: at most 19 keep the mantissa
      // exact in 64 bits (longer texts take the way below).
      std::uint64_t mantissa = 0;
      int significant = 0, fraction = 0;
      bool point = false;
      for (; p < end && isDigit(*p); ++p, ++significant) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
      if (p < end && *p == '.') {
        point = true;
        const unsigned char* first = ++p;
        for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        fraction = static_cast<int>(p - first);
        significant += fraction;
      }
      if (p < end && isBlank(*p) && significant <= 19 && mantissa <= kExactMantissa && fraction <= 22) {
        mIndex = static_cast<int>(p + 1 - mBuffer);
        if (point && hadPoint) *hadPoint = true;
        // Below 2^53 the signed conversion is exact, and quicker than the unsigned one.
        double value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[fraction];
        return negative ? -value : value;
      }
    }
  }
  int c = nextNonBlank();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = nextByte();
  }
  if (!isDigit(c) && c != '.') {
    if (hadPoint) *hadPoint = true;
    // A word up to the next blank: "INF" or "NaN" in any letter case.
    int letters[3];
    int length = 0;
    while (c != -1 && !isBlank(c)) {
      if (length == 3) raiseError(kNotANumber);
      letters[length++] = lower(c);
      c = nextByte();
    }
    if (length == 3 && letters[0] == 'i' && letters[1] == 'n' && letters[2] == 'f') {
      warn("INF double.");
    } else if (length == 3 && letters[0] == 'n' && letters[1] == 'a' && letters[2] == 'n') {
      warn("NaN double.");
    } else {
      raiseError(kNotANumber);
    }
    return negative ? -1e30 : 1e30;
  }
  // The digits are kept as text for the rare number the quick way cannot
  // round exactly; the quick way covers what the writer produces.
  char text[kTextBuffer];
  int length = 0;
  bool longText = false;
  auto keep = [&](int digit) {
    if (length < kTextBuffer) {
      text[length++] = static_cast<char>(digit);
      return;
    }
    if (!longText) {
      mLongText.assign(text, static_cast<std::size_t>(length));
      longText = true;
    }
    mLongText.push_back(static_cast<char>(digit));
  };
  keep('0');  // "0" in front makes ".5" and "5" alike for the slow path
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits from the first nonzero one on
  int fraction = 0;
  bool digits = false;
  for (; isDigit(c); c = nextByte()) {
    keep(c);
    digits = true;
    if (significant > 0 || c != '0') {
      ++significant;
      if (significant <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    }
  }
  if (c == '.') {
    if (hadPoint) *hadPoint = true;
    keep(c);
    for (c = nextByte(); isDigit(c); c = nextByte()) {
      keep(c);
      digits = true;
      ++fraction;
      if (significant > 0 || c != '0') {
        ++significant;
        if (significant <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      }
    }
  }
  if (!digits) raiseError(kNotANumber);  // a lone "."
  endNumber(c, kNotANumber);
  double value;
  if (significant <= 19 && mantissa <= kExactMantissa && fraction <= 22) {
    value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
  } else if (longText) {
    value = slowDecimal(mLongText.data(), static_cast<int>(mLongText.size()));
  } else {
    value = slowDecimal(text, length);
  }
  return negative ? -value : value;
}

void CNumberReader::readVector(COrvVector* out) {
  COrvVector v;
  v.x = readDouble(nullptr);
  v.y = readDouble(nullptr);
  v.z = readDouble(nullptr);
  if (mDocument) mDocument->convertRead(&v);
  if (out) *out = v;
}

} // namespace TdOrv
