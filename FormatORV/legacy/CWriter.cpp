#include "CWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "COrvStream.h"
#include "IDocument.h"
#include "LegacyTable.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr double kLimit = 1e30;

// Decimal digits of n, most significant first; returns the count.
int putUnsigned(std::uint32_t n, char* out) {
  // Ten digits hold the largest 32-bit value, 4294967295.
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  for (int i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  return count;
}

} // namespace

CWriter::CWriter(COrvStream* stream, IDocument* document) : mStream(stream), mDocument(document) {
  if (!stream) raiseNullPointer("Writer stream is NULL");
}

CWriter::~CWriter() = default;

int CWriter::put(const char* bytes, int size) {
  if (size > 0) mStream->write(bytes, size);
  return size;
}

int CWriter::formatInt(int value, char* out) {
  int n = 0;
  std::uint32_t magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) {
    out[n++] = '-';
    // Negating as unsigned also works for -2147483648, whose magnitude no int can hold.
    magnitude = 0u - magnitude;
  }
  n += putUnsigned(magnitude, out + n);
  out[n++] = ' ';
  return n;
}

int CWriter::formatDouble(double value, char* out) {
  if (std::isnan(value)) {
    // No number stands for it; the readers take "NaN" back with a warning.
    std::memcpy(out, "NaN ", 4);
    return 4;
  }
  if (value > kLimit) value = kLimit;
  if (value < -kLimit) value = -kLimit;
  if (value == 0.0) {
    std::memcpy(out, "0.0 ", 4);
    return 4;
  }
  if (std::fabs(value) > 2147483647.0) {
    int n = std::snprintf(out, kDoubleTextSize, "%lf ", value);
    return n < 0 ? 0 : (n < kDoubleTextSize ? n : kDoubleTextSize - 1);
  }
  // Six decimals at most, rounded by the half unit added up front; trailing
  // digits stop once the remainder is within the tolerance of what was written.
  double a = std::fabs(value) + 0.0000005;
  std::uint32_t whole = static_cast<std::uint32_t>(a);
  int n = 0;
  if (value < 0) out[n++] = '-';
  n += putUnsigned(whole, out + n);
  out[n++] = '.';
  double f = a - static_cast<double>(whole);
  double t = 0.000001;
  do {
    f = 10.0 * f;
    // f is not negative, so truncation is the floor (without a library call).
    int digit = static_cast<int>(f);
    if (digit > 9) digit = 9;
    out[n++] = static_cast<char>('0' + digit);
    t = 10.0 * t;
    f = f - static_cast<double>(digit);
  } while (!(f <= t || t >= 0.9));
  out[n++] = ' ';
  return n;
}

int CWriter::writeBool(bool value) { return put(value ? "Y " : "N ", 2); }

int CWriter::writeTable(ITable* table, bool withCount) {
  // A null table is written as an empty one: "0 " if the count is wanted, then the closing blank.
  int size = table ? tableSize(table) : 0;
  int written = 0;
  if (withCount) written += writeInt(size);
  for (int i = 0; i < size; ++i) written += writeDouble(tableValue(table, i));
  return written + put(" ", 1);
}

int CWriter::writeString(const char* text) {
  if (!text) return 0;
  return put(text, static_cast<int>(std::strlen(text)));
}

int CWriter::writeInt(int value) {
  char text[16];
  return put(text, formatInt(value, text));
}

int CWriter::writeDouble(double value) {
  char text[kDoubleTextSize];
  return put(text, formatDouble(value, text));
}

int CWriter::writeSignedColor(const COrvColor* color) {
  if (!color) raiseNullPointer("Color is NULL");
  return writeInt(static_cast<std::int8_t>(color->red)) + writeInt(static_cast<std::int8_t>(color->green)) +
         writeInt(static_cast<std::int8_t>(color->blue));
}

int CWriter::writeColor(const COrvColor* color) {
  if (!color) raiseNullPointer("Color is NULL");
  return writeInt(color->red) + writeInt(color->green) + writeInt(color->blue);
}

int CWriter::writeVector(const COrvVector* vector) {
  // One write for the three values keeps the per-point cost low.
  char text[3 * kDoubleTextSize];
  return put(text, formatVector(vector, text));
}

int CWriter::formatVector(const COrvVector* vector, char* out) const {
  if (!vector) raiseNullPointer("Vector is NULL");
  bool legacy = mDocument && mDocument->legacyAxes();
  int n = formatDouble(vector->x, out);
  n += formatDouble(legacy ? vector->z : vector->y, out + n);
  n += formatDouble(legacy ? vector->y : vector->z, out + n);
  return n;
}

} // namespace TdOrv
