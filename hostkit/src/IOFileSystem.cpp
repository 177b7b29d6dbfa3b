/*
 * Deletes, copies and tests files by location, reporting result codes. Each operation checks that
 * the location is legal, then works on its file system path. Delete and Copy also take care of the
 * type and creator sidecar, so it goes along with its file.
 */
#include "IOFileSystem.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "TypeCreatorSidecar.h"

namespace IO {

FileSystem fileSystem;

GSErrCode FileSystem::Delete(const Location& location) {
  if (!location.IsLegal()) return IllegalLocation;
  std::string path = location.ToFileSystemPath();
  struct stat info;
  // lstat looks at a link itself, so a dangling link can still be deleted.
  if (::lstat(path.c_str(), &info) != 0) return FileNotFound;
  // rmdir takes only empty folders; one with content gives AccessDenied.
  if (S_ISDIR(info.st_mode)) return ::rmdir(path.c_str()) == 0 ? NoError : AccessDenied;
  if (::unlink(path.c_str()) != 0) return AccessDenied;
  HostKit::removeTypeAndCreator(path);
  return NoError;
}

GSErrCode FileSystem::Copy(const Location& source, const Location& target) {
  if (!source.IsLegal() || !target.IsLegal()) return IllegalLocation;
  std::string from = source.ToFileSystemPath();
  std::string to = target.ToFileSystemPath();
  struct stat info;
  if (::stat(from.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return FileNotFound;
  // An existing target is never overwritten, and even a dangling link counts as one.
  if (::lstat(to.c_str(), &info) == 0) return TargetExists;
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) return AccessDenied;
  std::FILE* out = std::fopen(to.c_str(), "wb");
  if (out == nullptr) {
    std::fclose(in);
    return AccessDenied;
  }
  char buffer[65536];
  bool ok = true;
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    if (std::fwrite(buffer, 1, n, out) != n) ok = false;
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  // The last buffered bytes are written here, so a full disk may show only now.
  if (std::fclose(out) != 0) ok = false;
  if (!ok) {
    // No partial copy is left behind.
    std::remove(to.c_str());
    return WriteError;
  }
  GSType type, creator;
  // A source without a sidecar is copied without one.
  if (HostKit::readTypeAndCreator(from, &type, &creator)) HostKit::writeTypeAndCreator(to, type, creator);
  return NoError;
}

bool FileSystem::Exists(const Location& location) const {
  if (!location.IsLegal()) return false;
  struct stat info;
  return ::lstat(location.ToFileSystemPath().c_str(), &info) == 0;
}

} // namespace IO
