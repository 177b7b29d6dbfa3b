/*
 * Answers questions about paths and changes files through POSIX calls, giving failures back as
 * plain results without errno's reason.
 */
#include "HostFiles.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace HostKit {
namespace {

PathKind kindOf(int result, const struct stat& info) {
  // Any failed stat counts as missing, even when a folder on the way may not be searched; info is
  // unset then and must not be read.
  if (result != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
}

} // namespace

PathKind pathKind(const std::string& path) {
  struct stat info;
  return kindOf(::stat(path.c_str(), &info), info);
}

PathKind entryKind(const std::string& path) {
  struct stat info;
  // lstat does not follow a link: a dangling link is File here but Missing in pathKind.
  return kindOf(::lstat(path.c_str(), &info), info);
}

bool fileSize(const std::string& path, UInt64& size) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return false;
  size = static_cast<UInt64>(info.st_size);
  return true;
}

bool makeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }
bool removeFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }
bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }
bool replaceFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

std::string absolutePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (::getcwd(cwd, sizeof cwd) == nullptr) return path;
  return std::string(cwd) + "/" + path;
}

std::string::size_type lastNameStart(const std::string& path) {
  // /a/b gives 3, and a path ending in a slash gives its length, which means an empty name.
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

} // namespace HostKit
