#include "CNumberReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <fast_float/fast_float.h>

#include "CByteLender.h"
#include "COrvStream.h"
#include "IDocument.h"
#include "OrvRaise.h"
#include "QuickNumber.h"

namespace TdOrv {
namespace {

constexpr const char* kNotANumber = "This is not a number";
constexpr const char* kNotAnInteger = "This is not a integer";
constexpr int kTextBuffer = 64;
// Bytes behind the chunk, so that eight bytes can be loaded at any position
// inside it, and the pending bytes read kReadAhead bytes past their end.
constexpr int kPadding = CNumberReader::kReadAhead + 16;

using QuickNumber::isBlank;
using QuickNumber::isDigit;
using QuickNumber::kExactMantissa;
using QuickNumber::kIntLimit;
using QuickNumber::kPowersOfTen;

inline int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

} // namespace

CNumberReader::CNumberReader(IDocument* document, COrvStream* source, int chunkSize)
    : CNumberReader(document, source, chunkSize, nullptr) {}

CNumberReader::CNumberReader(IDocument* document, COrvStream* source, int chunkSize, CByteLender* lender)
    : mDocument(document),
      mSource(source),
      mLender(lender),
      mChunk(chunkSize > 0 ? chunkSize : 1),
      mBuffer(nullptr),
      mIndex(0),
      mFill(0),
      mEnded(false) {
  if (!source) raiseNullPointer("Data block stream is NULL");
  mStorage.assign(static_cast<std::size_t>(mChunk) + kPadding, 0);
  mBuffer = mStorage.data();
}

static_assert(CByteLender::kPadding >= kPadding, "lent bytes are read as far past their end as the buffer");

bool CNumberReader::refill() {
  if (mEnded) return false;
  if (mLender) {
    const unsigned char* bytes = nullptr;
    const int lent = mLender->lend(&bytes);
    if (lent == 0) {
      mEnded = true;
      return false;
    }
    if (lent > 0) {
      mBuffer = bytes;
      mFill = lent;
      mIndex = 0;
      return true;
    }
  }
  mBuffer = mStorage.data();
  int given = mSource->read(mStorage.data(), mChunk);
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
  if (QuickNumber::readInt(p, mBuffer + mFill, value) != QuickNumber::kRead) return false;
  mIndex = static_cast<int>(p - mBuffer);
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
    double value;
    bool point;
    if (QuickNumber::readDouble(p, mBuffer + mFill, &value, &point) == QuickNumber::kRead) {
      mIndex = static_cast<int>(p - mBuffer);
      if (point && hadPoint) *hadPoint = true;
      return value;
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
  convert(&v);
  if (out) *out = v;
}

} // namespace TdOrv
