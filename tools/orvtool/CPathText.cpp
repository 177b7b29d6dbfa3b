#include "CPathText.h"

#include <cctype>
#include <cstdio>

namespace orvtool {

std::string CPathText::lowerExtension(const std::string& path) {
  std::string::size_type dot = path.find_last_of('.');
  std::string::size_type slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory: "/a.b/c" has its dot at 2 and its slash at
  // 4, so it has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::string CPathText::pathOfUrl(const std::string& url) {
  std::string path = url;
#if defined(_WIN32)
  if (path.compare(0, 8, "file:///") == 0) path = path.substr(8);
#else
  // The prefix takes the path's leading slash with it, so it is put back.
  if (path.compare(0, 8, "file:///") == 0) path = "/" + path.substr(8);
#endif
  else if (path.compare(0, 7, "file://") == 0) path = path.substr(7);
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A "%" without two characters after it, or not followed by a hex digit, is kept as it stands.
    if (path[i] == '%' && i + 2 < path.size()) {
      int value = 0;
      if (std::sscanf(path.substr(i + 1, 2).c_str(), "%2x", &value) == 1) {
        out += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    out += path[i] == '|' ? ':' : path[i];
  }
  return out;
}

std::string CPathText::urlOfPath(const std::string& absolutePath) {
  std::string url = "file:///";
  for (std::size_t i = absolutePath.empty() || absolutePath[0] != '/' ? 0 : 1; i < absolutePath.size(); ++i) {
    const char c = absolutePath[i];
    if (c == ' ') url += "%20";
    else if (c == '%') url += "%25";
#if defined(_WIN32)
    else if (c == ':') url += '|';
    else if (c == '\\') url += '/';
#endif
    else url += c;
  }
  return url;
}

bool CPathText::isAbsolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
#if defined(_WIN32)
  if (!path.empty() && path[0] == '\\') return true;
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         (path[2] == '/' || path[2] == '\\');
#else
  return false;
#endif
}

} // namespace orvtool
