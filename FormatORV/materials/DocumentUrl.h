// URL texts as a document carries them: control characters (which XML text
// cannot hold) are written as percent escapes, the form a URL gives any
// byte; every other byte is kept.
#pragma once
#include <string>

namespace TdOrv {

inline std::string documentUrl(const std::string& url) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(url.size());
  for (char c : url) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      text += '%';
      text += kDigits[byte >> 4];
      text += kDigits[byte & 0x0F];
    } else {
      text += c;
    }
  }
  return text;
}

} // namespace TdOrv
