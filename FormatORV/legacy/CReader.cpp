/*
 * Parses numbers, colours, vectors and strings from a stream one byte at a time. A number or word
 * is read up to the first byte that cannot belong to it, and that byte is put back by moving the
 * stream position, so the stream must be able to seek. Numbers start through nextChar, which
 * passes over comments, while readWord and readString take "#" as ordinary text. Malformed numbers
 * raise; odd but usable values just give a warning.
 */
#include "CReader.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "COrvStream.h"
#include "CToken.h"
#include "IDocument.h"
#include "LegacyTable.h"
#include "LegacyTextErrors.h"
#include "OrvPlatform.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
char lower(int c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); }

// Digits past this magnitude no longer change a saturated int.
constexpr long long kIntLimit = 2147483648LL;

// The two limits differ by one: 2147483648 is exact as a negative and becomes 2147483647 as a
// positive.
int saturatedInt(long long magnitude, bool negative) {
  if (negative) return magnitude >= kIntLimit ? INT32_MIN : static_cast<int>(-magnitude);
  return magnitude >= kIntLimit ? INT32_MAX : static_cast<int>(magnitude);
}

// x + 0.25 truncated and kept modulo 256; values no int can hold give 0, as the
// processor's truncation of an out-of-range value does.
std::uint8_t colorByte(double x) {
  double t = std::trunc(x + 0.25);
  // Written as a negation so that NaN also lands here. Within range, 127.5 gives 127, 254.8 gives
  // 255 and 300 wraps to 44.
  if (!(t > -2147483648.0 && t < 2147483648.0)) return 0;
  return static_cast<std::uint8_t>(static_cast<long long>(t) & 0xFF);
}

} // namespace

CReader::CReader(COrvStream* stream, IDocument* document) : mStream(stream), mDocument(document) {
  if (!stream) raiseNullPointer("Reader stream is NULL");
}

CReader::~CReader() = default;

void CReader::warn(const char* text) {
  if (mDocument) mDocument->message(text);
}

int CReader::readByte() {
  unsigned char byte = 0;
  return mStream->read(&byte, 1) == 1 ? byte : -1;
}

// Valid only after a read that delivered a byte; after -1 it would step back over an earlier one.
void CReader::unread() { mStream->setPosition(mStream->getPosition() - 1); }

int CReader::nextChar() {
  for (;;) {
    int c = readByte();
    if (c == '#') {
      do {
        c = readByte();
        // The end of the stream inside a comment is an error, not the -1 of a normal end. With CR
        // LF the comment stops at CR, and LF is then skipped as a blank.
        if (c == -1) raiseError(kEndOfFile);
      } while (c != '\n' && c != '\r');
      continue;
    }
    if (!isBlank(c)) return c;
  }
}

int CReader::skipTo(int c) {
  for (;;) {
    int b = readByte();
    if (b == -1 || b == c) return b;
  }
}

int CReader::skipWhile(int c) {
  for (;;) {
    int b = readByte();
    if (b != c) return b;
  }
}

bool CReader::isLineEnd() {
  // The position is saved because the number of blanks passed below is not known in advance.
  int start = mStream->getPosition();
  int c;
  do {
    c = readByte();
  } while (c == ' ' || c == '\t');
  mStream->setPosition(start);
  return c == '\n' || c == '\r' || c == '#' || c == -1;
}

double CReader::readDouble(bool* hadPoint) {
  int c = nextChar();
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    // nextChar allows blanks after the sign, so "- 5" reads as -5.
    c = nextChar();
  }
  double value = 0.0;
  if (isDigit(c) || c == '.') {
    int b = c;
    if (isDigit(c)) {
      value = c - '0';
      while (isDigit(b = readByte())) value = value * 10.0 + (b - '0');
    }
    if (b == '.') {
      // The flag is set here but not cleared, so the caller must start it at false.
      if (hadPoint) *hadPoint = true;
      double weight = 1.0;
      while (isDigit(b = readByte())) {
        weight *= 0.1;
        value += (b - '0') * weight;
      }
    }
    // An exponent is not part of the number: "1e5" gives 1 and leaves "e5" for the next read.
    if (b != -1) unread();
    return negative ? -value : value;
  }
  if (c == -1) raiseError(kNotANumber);
  // A word of at most nine bytes: only "NaN" and "INF" are accepted.
  std::string word(1, lower(c));
  while (word.size() < 9) {
    int b = readByte();
    if (b == -1) break;
    if (isBlank(b)) {
      unread();
      break;
    }
    word += lower(b);
  }
  if (word != "nan" && word != "inf") raiseError(kNotANumber);
  if (hadPoint) *hadPoint = true;
  warn(kNanOrInfDouble);
  return negative ? -1e30 : 1e30;
}

int CReader::readInt() {
  int c = nextChar();
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = nextChar();
  }
  if (!isDigit(c)) raiseError(kNotANumber);
  // Once the magnitude reaches the limit, further digits are consumed but not added, so it cannot
  // overflow and the next read still starts after the number.
  long long magnitude = c - '0';
  int b;
  while (isDigit(b = readByte()))
    if (magnitude < kIntLimit) magnitude = magnitude * 10 + (b - '0');
  if (b == '.') raiseError(kNotAnInteger);
  if (b != -1) unread();
  return saturatedInt(magnitude, negative);
}

void CReader::readVector(COrvVector* out) {
  COrvVector v;
  v.x = readDouble(nullptr);
  v.y = readDouble(nullptr);
  v.z = readDouble(nullptr);
  if (mDocument) mDocument->convertRead(&v);
  if (out) *out = v;
}

void CReader::readColor(COrvColor* out) {
  std::uint8_t component[3];
  for (std::uint8_t& byte : component) {
    bool hadPoint = false;
    double x = readDouble(&hadPoint);
    if (!(x >= 0.0 && x <= 255.0)) warn(kInvalidColor);
    // "0.5" becomes 127.5 and is stored as 127, "1.0" becomes 255, but "1" without a point stays
    // 1.
    if (hadPoint && x <= 1.0) x *= 255.0;
    byte = colorByte(x);
  }
  if (out) *out = COrvColor(component[0], component[1], component[2]);
}

void CReader::readSignedColor(COrvColor* out) {
  std::uint8_t component[3];
  bool clipped = false;
  for (std::uint8_t& byte : component) {
    int x = readInt();
    if (x < -63 || x > 63) {
      clipped = true;
      x = x < -63 ? -63 : 63;
    }
    // Negative values keep their bit pattern: -5 is stored as 251, and CWriter::writeSignedColor
    // turns it back.
    byte = static_cast<std::uint8_t>(static_cast<std::int8_t>(x));
  }
  if (clipped) warn(kInvalidColor);
  if (out) *out = COrvColor(component[0], component[1], component[2]);
}

void CReader::readTable(ITable* out, int count) {
  if (!out) raiseNullPointer("Table is NULL");
  assignTable(out, std::vector<float>(count > 0 ? static_cast<std::size_t>(count) : 0u, 0.0f));
}

void CReader::readWord(std::string* out) {
  std::string word;
  int c;
  do {
    c = readByte();
  } while (isBlank(c));
  while (c != -1 && !isBlank(c)) {
    word += static_cast<char>(c);
    c = readByte();
  }
  if (c != -1) unread();
  if (out) *out = word;
}

void CReader::readQuoted(std::string* out) {
  std::string text;
  for (;;) {
    int c = readByte();
    if (c == -1) raiseError(kEndOfFile);
    if (c == '"') break;
    if (c == 0x7F) {
      int b = readByte();
      if (b == '"') {
        text += '"';
        continue;
      }
      // This byte may itself be a 0x7F before a quote, so the next turn must look at it afresh.
      if (b != -1) unread();
    }
    text += static_cast<char>(c);
  }
  if (out) *out = text;
}

void CReader::readString(std::string* out) {
  int c;
  do {
    c = readByte();
  } while (c == ' ' || c == '\t');
  if (c == '"') {
    readQuoted(out);
    return;
  }
  std::string text;
  while (c != '\n' && c != '\r') {
    if (c == -1) raiseError(kEndOfFile);
    text += static_cast<char>(c);
    c = readByte();
  }
  unread();  // the line end belongs to the next read
  if (out) *out = text;
}

void CReader::readLine(std::string* out) {
  int c;
  do {
    c = readByte();
  } while (c == ' ' || c == '\t');
  std::string line;
  while (c != '\n' && c != '\r') {
    if (c == -1) raiseError(kEndOfFile);
    line += static_cast<char>(c);
    c = readByte();
  }
  unread();
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  // The size test keeps a lone quote from counting as both ends. Quotes further inside stay, even
  // without a 0x7F before them.
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    std::string inner;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
      if (line[i] == '\x7F' && line[i + 1] == '"') continue;
      inner += line[i];
    }
    line.swap(inner);
  }
  if (out) *out = line;
}

void CReader::readText(std::string* out) {
  int c = nextChar();
  if (c == 'U') {
    int b = readByte();
    if (b == '"') {
      readQuoted(out);
      return;
    }
    if (b != -1) unread();
  }
  // Both bytes go back, the second one first, so a text such as "Unit" reaches readString whole.
  if (c != -1) unread();
  std::string ansi;
  readString(&ansi);
  if (out) *out = Platform::ansiToUtf8(ansi);
}

bool CReader::readYesNo() {
  std::string word;
  // readWord is virtual, so a derived reader decides what a word is. The whole word must match:
  // "Yes" gives false.
  readWord(&word);
  return word == "Y" || word == "y";
}

void CReader::readToken(CToken* out) {
  if (!out) raiseNullPointer("Token is NULL");
  out->next(*this);
}

} // namespace TdOrv
