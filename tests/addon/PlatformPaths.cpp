/*
 * Turns paths, text and folder contents into the strings that tests expect; the functions share no
 * state and can be called in any order.
 */
#include "PlatformPaths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace AddonTest {

std::string pathIn(const std::string& folder, const std::string& name) { return folder + kSeparator + name; }

std::string hostPath(const std::string& path) {
#ifdef _WIN32
  char full[4096];
  if (::_fullpath(full, path.c_str(), sizeof full) == nullptr) return path;
  return full;
#else
  return path;
#endif
}

std::string fileUrlOf(const std::string& path) {
  std::string url = "file:///";
  for (std::size_t i = path.compare(0, 1, "/") == 0 ? 1 : 0; i < path.size(); ++i)
    url += path[i] == ':' ? '|' : path[i] == '\\' ? '/' : path[i];
  return url;
}

std::string jsonText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

std::string listing(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty listing instead
  // of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

} // namespace AddonTest
