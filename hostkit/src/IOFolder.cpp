#include "IOFolder.h"

#include "HostFiles.h"

namespace IO {

Folder::Folder(const Location& location, OnNotFound onNotFound) : mLocation(location) {
  if (!location.IsLegal()) {
    mStatus = IllegalLocation;
    return;
  }
  std::string path = location.ToFileSystemPath();
  HostKit::PathKind kind = HostKit::pathKind(path);
  if (kind != HostKit::PathKind::Missing) {
    mStatus = kind == HostKit::PathKind::Folder ? NoError : NotAFolder;
    return;
  }
  if (onNotFound == Fail) {
    mStatus = FileNotFound;
    return;
  }
  mStatus = HostKit::makeFolder(path) ? NoError : AccessDenied;
}

} // namespace IO
