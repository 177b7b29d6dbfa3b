#include "IOFileSystem.h"

#include <cstdio>

#include "HostFiles.h"
#include "TypeCreatorSidecar.h"

namespace IO {

FileSystem fileSystem;

GSErrCode FileSystem::Delete(const Location& location) {
  if (!location.IsLegal()) return IllegalLocation;
  std::string path = location.ToFileSystemPath();
  HostKit::PathKind kind = HostKit::entryKind(path);
  if (kind == HostKit::PathKind::Missing) return FileNotFound;
  if (kind == HostKit::PathKind::Folder) return HostKit::removeFolder(path) ? NoError : AccessDenied;
  if (!HostKit::removeFile(path)) return AccessDenied;
  HostKit::removeTypeAndCreator(path);
  return NoError;
}

GSErrCode FileSystem::Copy(const Location& source, const Location& target) {
  if (!source.IsLegal() || !target.IsLegal()) return IllegalLocation;
  std::string from = source.ToFileSystemPath();
  std::string to = target.ToFileSystemPath();
  if (HostKit::pathKind(from) != HostKit::PathKind::File) return FileNotFound;
  if (HostKit::entryKind(to) != HostKit::PathKind::Missing) return TargetExists;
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
  if (std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::remove(to.c_str());
    return WriteError;
  }
  GSType type, creator;
  if (HostKit::readTypeAndCreator(from, &type, &creator)) HostKit::writeTypeAndCreator(to, type, creator);
  return NoError;
}

bool FileSystem::Exists(const Location& location) const {
  if (!location.IsLegal()) return false;
  return HostKit::entryKind(location.ToFileSystemPath()) != HostKit::PathKind::Missing;
}

} // namespace IO
