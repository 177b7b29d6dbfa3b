#include "CFileStream.h"

#include <dirent.h>
#include <strings.h>

namespace orvtool {
namespace {

// A name of `directory` equal to `name` but for the case of ASCII letters
// (documents from Windows name their database files without regard to case).
std::string findIgnoringCase(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return std::string();
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

} // namespace

CFileStream* CFileStream::open(const std::string& path, bool forWriting, std::string* error) {
  CFileStream* stream = new CFileStream();
  if (!stream->COrvDiskStream::open(path, forWriting, error)) {
    delete stream;
    return nullptr;
  }
  return stream;
}

std::string CFileStream::directory() const {
  if (path() == "-") return std::string();
  std::string::size_type slash = path().rfind('/');
  return slash == std::string::npos ? std::string() : path().substr(0, slash + 1);
}

TdOrv::COrvStream* CFileStream::openSecondary(const char* name, int forWriting) {
  mSecondaryError.clear();
  std::string base = name ? name : "";
  // Only a file beside this one: drop any directory part, either separator.
  std::string::size_type separator = base.find_last_of("/\\");
  if (separator != std::string::npos) base.erase(0, separator + 1);
  if (base.empty() || base == "." || base == "..") {
    mSecondaryError = std::string("invalid file name \"") + (name ? name : "") + "\"";
    return nullptr;
  }
  std::string dir = directory();
  if (dir.empty() && base == "-") dir = "./";  // a file named "-", not standard input
  std::string error;
  CFileStream* stream = open(dir + base, forWriting != 0, &error);
  if (!stream && !forWriting) {
    std::string other = findIgnoringCase(dir, base);
    if (!other.empty()) stream = open(dir + other, false, &error);
  }
  if (!stream) mSecondaryError = dir + base + ": " + error;
  return stream;
}

} // namespace orvtool
