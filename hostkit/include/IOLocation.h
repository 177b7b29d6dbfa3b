// IO::Location: where a file or folder is. The path text is in the system code
// page; names are separated by "/" on this platform.
#pragma once
#include "GSString.h"
#include "HostKitExport.h"
#include "IOErrors.h"

namespace IO {

using Name = GS::String;

class HOSTKIT_API Location {
public:
  Location() = default;
  explicit Location(const GS::String& path);
  explicit Location(const char* path);

  // An absolute path (it begins with "/") is legal; the empty location is not.
  bool IsLegal() const;
  bool IsEmpty() const { return mPath.IsEmpty(); }

  GSErrCode ToPath(GS::String* path) const;
  // The text the host shows to the user for this location.
  GSErrCode ToDisplayText(GS::String* text) const;
  // The file system's form of the path (UTF-8).
  std::string ToFileSystemPath() const;

  GSErrCode GetLastLocalName(Name* name) const;
  GSErrCode AppendToLocal(const Name& name);
  GSErrCode SetLastLocalName(const Name& name);
  GSErrCode DeleteLastLocalName();

  bool operator==(const Location& other) const { return mPath == other.mPath; }
  bool operator!=(const Location& other) const { return !(*this == other); }

private:
  GS::String mPath;
};

} // namespace IO
