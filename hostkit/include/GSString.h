// GS::String: a text in the system code page.
#pragma once
#include <string>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace GS {

class HOSTKIT_API String {
public:
  String() = default;
  String(const char* text);  // null gives the empty text
  String(const char* text, USize length);
  explicit String(const std::string& text) : mText(text) {}

  const char* ToCStr() const { return mText.c_str(); }
  const std::string& ToStdString() const { return mText; }
  USize GetLength() const { return static_cast<USize>(mText.size()); }
  bool IsEmpty() const { return mText.empty(); }
  void Clear() { mText.clear(); }

  String& Append(const String& other);
  String& Append(const char* text);
  String& operator+=(const String& other) { return Append(other); }
  String& operator+=(const char* text) { return Append(text); }
  String& operator+=(char c);

  // The index of the first or last occurrence of c, or -1.
  Int32 FindFirst(char c) const;
  Int32 FindLast(char c) const;
  String GetSubstring(USize from, USize length) const;

  bool operator==(const String& other) const { return mText == other.mText; }
  bool operator!=(const String& other) const { return mText != other.mText; }
  bool operator==(const char* text) const;
  bool operator!=(const char* text) const { return !(*this == text); }

  // printf-style formatting into a new text.
  static String Printf(const char* format, ...) HOSTKIT_PRINTF(1, 2);

private:
  std::string mText;
};

HOSTKIT_API String operator+(const String& a, const String& b);

} // namespace GS
