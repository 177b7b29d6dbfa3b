// Windows: paths in the system code page, through the ANSI forms of the calls.
#include "HostFiles.h"

#include <cstdlib>
#include <windows.h>

namespace HostKit {

PathKind pathKind(const std::string& path) {
  DWORD attributes = ::GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

PathKind entryKind(const std::string& path) { return pathKind(path); }

bool fileSize(const std::string& path, UInt64& size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  size = static_cast<UInt64>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
  return true;
}

bool makeFolder(const std::string& path) { return ::CreateDirectoryA(path.c_str(), nullptr) != 0; }
bool removeFolder(const std::string& path) { return ::RemoveDirectoryA(path.c_str()) != 0; }
bool removeFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

// Windows' rename refuses an existing target.
bool replaceFile(const std::string& from, const std::string& to) {
  return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string absolutePath(const std::string& path) {
  char full[MAX_PATH * 4];
  if (path.empty() || ::_fullpath(full, path.c_str(), sizeof full) == nullptr) return path;
  return full;
}

std::string::size_type lastNameStart(const std::string& path) {
  std::string::size_type at = path.find_last_of("\\/:");
  return at == std::string::npos ? 0 : at + 1;
}

} // namespace HostKit
