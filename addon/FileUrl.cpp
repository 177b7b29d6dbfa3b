/*
 * Turns paths into file URLs and back, one byte at a time in the system code page. pathToFileUrl
 * escapes first and converts the finished URL to UTF-8; fileUrlToPath converts first and then
 * undoes the escapes, so an escape stands for a byte of the code page.
 */
#include "FileUrl.h"

#include <cctype>
#include <stdexcept>

#include "COrvUtf8Transcoder.h"

namespace VEL {
namespace {

const char kPrefix[] = "file:///";
// Must match kPrefix without its terminator, since it is both the length compared and the index
// where the path begins.
constexpr std::size_t kPrefixLength = 8;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

#ifndef _WIN32
bool isDrivePath(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}
#endif

} // namespace

std::string pathToFileUrl(const char* path) {
  TdOrv::COrvUtf8Transcoder transcoder(0);
  if (path == nullptr) return transcoder.toUtf8(path);  // raises the transcoder's null-text error
  std::string url = kPrefix;
  const char* p = path;
#ifndef _WIN32
  if (*p == '/') ++p;  // an absolute path: the URL's third slash stands for it
#endif
  for (; *p != '\0'; ++p) {
    switch (*p) {
      case ' ': url += "%20"; break;
      // Escaping the sign itself keeps a name that contains "%20" intact: it becomes "%2520" and
      // is read back as "%20".
      case '%': url += "%25"; break;
      case ':': url += '|'; break;
      case '\\': url += '/'; break;
      default: url += *p; break;
    }
  }
  return transcoder.toUtf8(url.c_str());
}

std::string fileUrlToPath(const char* url) {
  if (url == nullptr) throw std::invalid_argument("URL invalid");
  std::string text = TdOrv::COrvUtf8Transcoder(0).fromUtf8(url);
  if (text.compare(0, kPrefixLength, kPrefix) != 0) throw std::invalid_argument("URL invalid");
  std::string path;
  for (std::size_t i = kPrefixLength; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // An escape cut short by the end of the text counts as a bad digit, so a URL ending in "%4"
      // is refused.
      int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
      int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0) throw std::invalid_argument("URL invalid");
      // "%41" gives 4 * 16 + 1 = 65, the letter "A"; the index then skips both digits.
      path += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (c == '|') {
      path += ':';
#ifdef _WIN32
    } else if (c == '/') {
      path += '\\';
#endif
    } else {
      path += c;  // elsewhere "/" stays the separator
    }
  }
#ifndef _WIN32
  if (!isDrivePath(path)) path.insert(path.begin(), '/');
#endif
  return path;
}

} // namespace VEL
