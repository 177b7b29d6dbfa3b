// Windows-1252 <-> UTF-8 through the system's conversions, by way of UTF-16.
// The code page is named, not the machine's ANSI one, so that a legacy file
// reads the same on every machine. WC_NO_BEST_FIT_CHARS keeps characters that
// the code page lacks from turning into look-alikes: they become "?".
#include "OrvPlatform.h"

#include <climits>
#include <windows.h>

namespace TdOrv {
namespace Platform {
namespace {

constexpr UINT kAnsiCodePage = 1252;

// The text in UTF-16, or empty when it cannot be converted (too long).
std::wstring toWide(UINT codePage, const char* text, std::size_t length) {
  if (length == 0 || length > static_cast<std::size_t>(INT_MAX)) return std::wstring();
  int n = MultiByteToWideChar(codePage, 0, text, static_cast<int>(length), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, text, static_cast<int>(length), &wide[0], n);
  return wide;
}

std::string fromWide(UINT codePage, DWORD flags, const std::wstring& wide) {
  if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX)) return std::string();
  const char* defaultChar = codePage == CP_UTF8 ? nullptr : "?";
  int size = static_cast<int>(wide.size());
  int n = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, defaultChar, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, &out[0], n, defaultChar, nullptr);
  return out;
}

// A UTF-16 surrogate pair is one character outside the code page: one "?".
std::wstring joinSurrogates(std::wstring wide) {
  std::wstring out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    wchar_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      out += L'\xFFFD';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

} // namespace

std::string ansiToUtf8(const char* text, std::size_t length) {
  return fromWide(CP_UTF8, 0, toWide(kAnsiCodePage, text, length));
}

std::string ansiToUtf8(const std::string& text) { return ansiToUtf8(text.data(), text.size()); }

std::string utf8ToAnsi(const char* text, std::size_t length) {
  return fromWide(kAnsiCodePage, WC_NO_BEST_FIT_CHARS, joinSurrogates(toWide(CP_UTF8, text, length)));
}

std::string utf8ToAnsi(const std::string& text) { return utf8ToAnsi(text.data(), text.size()); }

} // namespace Platform
} // namespace TdOrv
