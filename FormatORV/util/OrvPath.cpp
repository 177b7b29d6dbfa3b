/*
 * Converts a path to a file URL character by character, and joins a folder and a name with a
 * single separator where one is lacking.
 */
#include "OrvPath.h"

namespace TdOrv {

std::string fileURL(const std::string& path) {
  std::string url("file:///");
  url.reserve(url.size() + path.size() + 8);
  std::size_t start = !path.empty() && path[0] == '/' ? 1 : 0;
  for (std::size_t i = start; i < path.size(); ++i) {
    char c = path[i];
    switch (c) {
      case ' ': url += "%20"; break;
      case '%': url += "%25"; break;
      case ':': url += '|'; break;
      case '\\': url += '/'; break;
      default: url += c; break;
    }
  }
  return url;
}

std::string joinPath(const std::string& folder, const std::string& name) {
  bool endsWithSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  return endsWithSeparator ? folder + name : folder + '/' + name;
}

} // namespace TdOrv
