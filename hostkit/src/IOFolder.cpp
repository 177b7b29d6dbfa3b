/*
 * Settles in its constructor whether a location is a usable folder, creating it unless Fail was
 * asked for, and keeps the outcome in mStatus.
 */
#include "IOFolder.h"

#include <cerrno>
#include <sys/stat.h>

namespace IO {

Folder::Folder(const Location& location, OnNotFound onNotFound) : mLocation(location) {
  if (!location.IsLegal()) {
    mStatus = IllegalLocation;
    return;
  }
  std::string path = location.ToFileSystemPath();
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    mStatus = S_ISDIR(info.st_mode) ? NoError : NotAFolder;
    return;
  }
  if (onNotFound == Fail) {
    mStatus = FileNotFound;
    return;
  }
  // Makes one level only: the parent must exist.
  mStatus = ::mkdir(path.c_str(), 0777) == 0 ? NoError : AccessDenied;
}

} // namespace IO
