// One token of the keyword-driven legacy text: its kind and its text.
#pragma once
#include <string>

namespace TdOrv {

class CReader;

class CToken {
public:
  enum Kind { kNumber = 0, kOption = 1, kWord = 2, kQuoted = 3, kEnd = 4 };

  CToken() : mKind(kEnd) {}

  int kind() const { return mKind; }
  const std::string& text() const { return mText; }
  void set(int kind, const std::string& text) {
    mKind = kind;
    mText = text;
  }

  // Reads the next token byte by byte from the reader.
  void next(CReader& reader);

  // The text as a decimal integer; an empty text raises "Error converting token to decimal!".
  int toInt() const;
  // The text as a double; an empty text raises "Error converting token to double!", a
  // text that is no number gives 0.
  double toDouble() const;
  // By the first character: "c" 1, "m" 2, "t" 3, anything else 4.
  int typeCode() const;
  // A word whose first character is "Y" or "y".
  bool isYes() const;

private:
  int mKind;
  std::string mText;
};

} // namespace TdOrv
