/*
 * Keeps text in a std::string and gives it an interface in which a null C string counts as empty
 * text. Searches turn std::string positions into Int32 and use -1 for no match, and a substring
 * that starts at or past the end comes back empty.
 */
#include "GSString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace GS {

String::String(const char* text) : mText(text != nullptr ? text : "") {}

String::String(const char* text, USize length) : mText(text != nullptr ? std::string(text, length) : std::string()) {}

String& String::Append(const String& other) {
  mText += other.mText;
  return *this;
}

String& String::Append(const char* text) {
  if (text != nullptr) mText += text;
  return *this;
}

String& String::operator+=(char c) {
  mText += c;
  return *this;
}

Int32 String::FindFirst(char c) const {
  std::string::size_type at = mText.find(c);
  return at == std::string::npos ? -1 : static_cast<Int32>(at);
}

Int32 String::FindLast(char c) const {
  std::string::size_type at = mText.rfind(c);
  return at == std::string::npos ? -1 : static_cast<Int32>(at);
}

String String::GetSubstring(USize from, USize length) const {
  if (from >= mText.size()) return String();
  return String(mText.substr(from, length));
}

bool String::operator==(const char* text) const { return mText == (text != nullptr ? text : ""); }

String String::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up a va_list, so the length pass gets a copy and args stays fresh for the real
  // write.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (n > 0) {
    // The extra byte holds vsnprintf's terminating zero: "abc" needs 4 bytes, then the text is cut
    // back to 3.
    text.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return String(text);
}

String operator+(const String& a, const String& b) {
  String result(a);
  result += b;
  return result;
}

} // namespace GS
