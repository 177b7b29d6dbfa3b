/*
 * Turns the text of a data block into integers, doubles and vectors, pulling bytes from the stream
 * one buffer at a time. The read methods take their bytes through nextByte, which calls refill
 * when the buffer is used up. Numbers must be read in stream order, because a number ends by
 * consuming the byte after it. Malformed input throws, while INF and NaN only send a warning to
 * the document, if there is one.
 */
#include "CNumberReader.h"

#include <cstdint>

#include "COrvStream.h"
#include "IDocument.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNotANumber = "This is not a number";
constexpr const char* kNotAnInteger = "This is not a integer";
constexpr long long kIntLimit = 2147483648LL;

// One comparison covers both ends: a byte below '0', or the -1 of the end, wraps to a large
// unsigned value.
inline bool isDigit(int c) { return static_cast<unsigned>(c - '0') <= 9u; }
inline int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

} // namespace

CNumberReader::CNumberReader(IDocument* document, COrvStream* source)
    : mDocument(document), mSource(source), mIndex(0), mFill(0), mEnded(false) {
  if (!source) raiseNullPointer("Data block stream is NULL");
}

bool CNumberReader::refill() {
  if (mEnded) return false;
  int given = mSource->read(mBuffer, kBufferSize);
  // A short read counts as the end, so the stream is not asked again and later calls keep
  // returning -1.
  if (given < kBufferSize) mEnded = true;
  if (given <= 0) return false;
  if (given > kBufferSize) given = kBufferSize;
  mFill = given;
  mIndex = 0;
  return true;
}

void CNumberReader::warn(const char* text) {
  if (mDocument) mDocument->message(text);
}

int CNumberReader::readInt() {
  int c = nextNonBlank();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = nextByte();
  }
  if (!isDigit(c)) raiseError(kNotANumber);
  long long magnitude = c - '0';
  // Once the magnitude reaches 2^31, further digits are consumed but not added, so it cannot
  // overflow: the largest possible value is 2147483647 * 10 + 9.
  while (isDigit(c = nextByte()))
    if (magnitude < kIntLimit) magnitude = magnitude * 10 + (c - '0');
  if (c == '.') raiseError(kNotAnInteger);
  // Beyond the int range the value saturates instead of wrapping.
  if (negative) return magnitude >= kIntLimit ? INT32_MIN : static_cast<int>(-magnitude);
  return magnitude >= kIntLimit ? INT32_MAX : static_cast<int>(magnitude);
}

double CNumberReader::readDouble(bool* hadPoint) {
  int c = nextNonBlank();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = nextByte();
  }
  if (!isDigit(c) && c != '.') {
    // The flag is only ever set to true, so the caller must clear it beforehand.
    if (hadPoint) *hadPoint = true;
    // A word up to the next blank: "INF" or "NaN" in any letter case.
    int letters[3];
    int length = 0;
    while (c != -1 && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      // A fourth letter fails at once, which keeps the index inside the array.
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
  double value = 0.0;
  if (c != '.') {
    value = c - '0';
    while (isDigit(c = nextByte())) value = value * 10.0 + (c - '0');
  }
  if (c == '.') {
    if (hadPoint) *hadPoint = true;
    // For "12.5" the value is 12 and the weight drops to 0.1, adding 5 * 0.1.
    double weight = 1.0;
    while (isDigit(c = nextByte())) {
      weight *= 0.1;
      value += (c - '0') * weight;
    }
  }
  return negative ? -value : value;
}

void CNumberReader::readVector(COrvVector* out) {
  COrvVector v;
  v.x = readDouble(nullptr);
  v.y = readDouble(nullptr);
  v.z = readDouble(nullptr);
  // Conversion works on the local copy, so a throw up to here leaves *out unchanged.
  if (mDocument) mDocument->convertRead(&v);
  if (out) *out = v;
}

} // namespace TdOrv
