// The file-system calls of the host's libraries, one form for each platform
// (posix/, windows/). Paths are in the file system's form
// (IO::Location::ToFileSystemPath).
#pragma once
#include <string>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace HostKit {

enum class PathKind { Missing, File, Folder };

// What is at path; a link counts as what it points to.
HOSTKIT_API PathKind pathKind(const std::string& path);
// What is at path; a link counts as a file of its own.
HOSTKIT_API PathKind entryKind(const std::string& path);
HOSTKIT_API bool fileSize(const std::string& path, UInt64& size);
HOSTKIT_API bool makeFolder(const std::string& path);
HOSTKIT_API bool removeFolder(const std::string& path);
HOSTKIT_API bool removeFile(const std::string& path);
// Renames from over to, replacing a file that is there.
HOSTKIT_API bool replaceFile(const std::string& from, const std::string& to);
// The path made absolute against the current folder.
HOSTKIT_API std::string absolutePath(const std::string& path);
// Where the last name of path begins: after its last separator, or 0.
HOSTKIT_API std::string::size_type lastNameStart(const std::string& path);

} // namespace HostKit
