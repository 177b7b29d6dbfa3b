// IO::fileSystem: deleting and copying files.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"
#include "IOLocation.h"

namespace IO {

class HOSTKIT_API FileSystem {
public:
  // Deletes the file (with the type and creator kept beside it) or an empty folder.
  GSErrCode Delete(const Location& location);
  // Copies a file with its type and creator; fails when the target exists.
  GSErrCode Copy(const Location& source, const Location& target);
  bool Exists(const Location& location) const;
};

extern HOSTKIT_API FileSystem fileSystem;

} // namespace IO
