/*
 * Builds file URLs and joined paths by plain text rewriting, without looking at the file system.
 */
#include "OrvPath.h"

namespace TdOrv {
namespace {

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

} // namespace

std::string fileURL(const std::string& path) {
  std::string url("file:///");
  url.reserve(url.size() + path.size() + 8);
#if defined(_WIN32)
  std::size_t start = 0;
#else
  std::size_t start = !path.empty() && path[0] == '/' ? 1 : 0;
#endif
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
#if defined(_WIN32)
  bool endsWithSeparator = !folder.empty() && folder.back() == '\\';
#else
  bool endsWithSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
#endif
  // An empty folder gets the separator too: "a" becomes "/a" on POSIX.
  return endsWithSeparator ? folder + name : folder + kSeparator + name;
}

} // namespace TdOrv
