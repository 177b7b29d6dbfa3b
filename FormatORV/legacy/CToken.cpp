#include "CToken.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "CReader.h"
#include "LegacyTextErrors.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordByte(int c) { return isLetter(c) || isDigit(c) || c == '_'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Digits after the first, then an optional point and its digits; the byte
// that ends the number is unread.
void readNumberRest(CReader& reader, std::string& text, bool pointSeen) {
  int c;
  while (isDigit(c = reader.readByte())) text += static_cast<char>(c);
  if (c == '.' && !pointSeen) {
    text += '.';
    while (isDigit(c = reader.readByte())) text += static_cast<char>(c);
  }
  if (c != -1) reader.unread();
}

} // namespace

void CToken::next(CReader& reader) {
  for (;;) {
    int c = reader.readByte();
    if (c == -1) {
      set(kEnd, std::string());
      return;
    }
    if (c == '#') {
      do {
        c = reader.readByte();
      } while (c != -1 && c != '\n' && c != '\r');
      if (c == -1) {
        set(kEnd, std::string());
        return;
      }
      continue;
    }
    if (c == '"') {
      std::string text;
      while ((c = reader.readByte()) != '"') {
        if (c == -1) {
          set(kEnd, std::string());
          return;
        }
        text += static_cast<char>(c);
      }
      set(kQuoted, text);
      return;
    }
    if (isLetter(c)) {
      std::string text(1, static_cast<char>(c));
      while (isWordByte(c = reader.readByte())) text += static_cast<char>(c);
      // The byte that ends a word is consumed.
      set(kWord, text);
      return;
    }
    if (isDigit(c)) {
      std::string text(1, static_cast<char>(c));
      readNumberRest(reader, text, false);
      set(kNumber, text);
      return;
    }
    if (c == '.') {
      std::string text("0.");
      readNumberRest(reader, text, true);
      set(kNumber, text);
      return;
    }
    if (c == '-') {
      int b = reader.readByte();
      if (isDigit(b)) {
        std::string text("-");
        text += static_cast<char>(b);
        readNumberRest(reader, text, false);
        set(kNumber, text);
      } else if (b == '.') {
        std::string text("-0.");
        readNumberRest(reader, text, true);
        set(kNumber, text);
      } else if (isLetter(b)) {
        std::string text("-");
        text += static_cast<char>(b);
        while (isWordByte(b = reader.readByte())) text += static_cast<char>(b);
        if (b != -1) reader.unread();
        set(kOption, text);
      } else {
        // A lone "-": its text, the previous kind, and the byte after it consumed.
        mText = "-";
      }
      return;
    }
    // Any other byte starts no token and separates like a blank.
  }
}

int CToken::toInt() const {
  if (mText.empty()) raiseError(kTokenNotDecimal);
  // Decimal, as strtol does it with a 32-bit long: leading blanks, a sign,
  // digits; a value beyond the range saturates.
  std::size_t i = 0;
  while (i < mText.size() && isSpace(mText[i])) ++i;
  bool negative = false;
  if (i < mText.size() && (mText[i] == '-' || mText[i] == '+')) negative = mText[i++] == '-';
  long long magnitude = 0;
  for (; i < mText.size() && isDigit(mText[i]); ++i)
    if (magnitude <= 2147483648LL) magnitude = magnitude * 10 + (mText[i] - '0');
  if (negative) return magnitude >= 2147483648LL ? INT32_MIN : static_cast<int>(-magnitude);
  return magnitude >= 2147483647LL ? INT32_MAX : static_cast<int>(magnitude);
}

double CToken::toDouble() const {
  if (mText.empty()) raiseError(kTokenNotDouble);
  std::size_t i = 0;
  while (i < mText.size() && isSpace(mText[i])) ++i;
  bool negative = false;
  if (i < mText.size() && (mText[i] == '-' || mText[i] == '+')) negative = mText[i++] == '-';
  // Only a decimal number counts; words such as "inf" or "nan" give 0.
  if (i >= mText.size()) return 0.0;
  if (!isDigit(mText[i]) && !(mText[i] == '.' && i + 1 < mText.size() && isDigit(mText[i + 1])))
    return 0.0;
  const char* first = mText.data() + i;
  const char* last = mText.data() + mText.size();
  double value = 0.0;
  std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity for a large exponent, else 0.
    bool large = true;
    for (const char* p = first; p < result.ptr; ++p)
      if (*p == 'e' || *p == 'E') {
        large = p + 1 < result.ptr && p[1] != '-';
        break;
      }
    value = large ? HUGE_VAL : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

int CToken::typeCode() const {
  if (mText.empty()) return 4;
  switch (mText[0]) {
    case 'c': return 1;
    case 'm': return 2;
    case 't': return 3;
    default: return 4;
  }
}

bool CToken::isYes() const { return mKind == kWord && !mText.empty() && (mText[0] == 'Y' || mText[0] == 'y'); }

} // namespace TdOrv
