#include "IOFile.h"

#include <climits>

#include "HostFiles.h"
#include "TypeCreatorSidecar.h"

namespace IO {
namespace {

// Positions beyond 2 GiB: Windows' long has 32 bits.
#ifdef _WIN32
using Offset = __int64;
Offset tell(std::FILE* file) { return ::_ftelli64(file); }
bool seek(std::FILE* file, Offset at) { return ::_fseeki64(file, at, SEEK_SET) == 0; }
constexpr UInt64 kMaxOffset = 0x7FFFFFFFFFFFFFFFull;
#else
using Offset = long;
Offset tell(std::FILE* file) { return std::ftell(file); }
bool seek(std::FILE* file, Offset at) { return std::fseek(file, at, SEEK_SET) == 0; }
constexpr UInt64 kMaxOffset = static_cast<UInt64>(LONG_MAX);
#endif

} // namespace

File::File(const Location& location, OnNotFound onNotFound) : mLocation(location) {
  if (!location.IsLegal()) {
    mStatus = IllegalLocation;
    return;
  }
  std::string path = location.ToFileSystemPath();
  HostKit::PathKind kind = HostKit::pathKind(path);
  if (kind != HostKit::PathKind::Missing) {
    mStatus = kind == HostKit::PathKind::Folder ? AccessDenied : NoError;
    return;
  }
  if (onNotFound == Fail) {
    mStatus = FileNotFound;
    return;
  }
  std::FILE* created = std::fopen(path.c_str(), "ab");
  if (created == nullptr) {
    mStatus = AccessDenied;
    return;
  }
  std::fclose(created);
  mStatus = NoError;
}

File::~File() { Close(); }

GSErrCode File::Open(OpenMode mode) {
  if (mStatus != NoError) return mStatus;
  Close();
  // Indexed by the enum value, so the order must follow OpenMode.
  const char* modes[] = {"rb", "wb", "r+b", "ab"};
  mFile = std::fopen(mLocation.ToFileSystemPath().c_str(), modes[mode]);
  return mFile != nullptr ? NoError : AccessDenied;
}

// Closing twice is harmless. fclose writes out buffered data, so a failed write may show only
// here; the destructor drops that result.
GSErrCode File::Close() {
  if (mFile == nullptr) return NoError;
  int result = std::fclose(mFile);
  mFile = nullptr;
  return result == 0 ? NoError : WriteError;
}

// Reaching the end of the file is not an error: asking for 10 bytes with 4 left gives NoError and
// *read = 4.
GSErrCode File::ReadBin(char* buffer, USize n, USize* read) {
  if (read != nullptr) *read = 0;
  if (mFile == nullptr) return NotOpened;
  size_t got = std::fread(buffer, 1, n, mFile);
  if (read != nullptr) *read = static_cast<USize>(got);
  return got < n && std::ferror(mFile) ? ReadError : NoError;
}

GSErrCode File::WriteBin(const char* data, USize n, USize* written) {
  if (written != nullptr) *written = 0;
  if (mFile == nullptr) return NotOpened;
  size_t put = std::fwrite(data, 1, n, mFile);
  if (written != nullptr) *written = static_cast<USize>(put);
  return put == n ? NoError : WriteError;
}

GSErrCode File::GetPosition(UInt64* position) const {
  if (mFile == nullptr) return NotOpened;
  Offset at = tell(mFile);
  if (at < 0) return PositionError;
  if (position != nullptr) *position = static_cast<UInt64>(at);
  return NoError;
}

GSErrCode File::SetPosition(UInt64 position) {
  if (mFile == nullptr) return NotOpened;
  if (position > kMaxOffset) return PositionError;
  return seek(mFile, static_cast<Offset>(position)) ? NoError : PositionError;
}

GSErrCode File::GetDataLength(UInt64* length) const {
  if (mStatus != NoError) return mStatus;
  if (mFile != nullptr) std::fflush(mFile);
  UInt64 size = 0;
  if (!HostKit::fileSize(mLocation.ToFileSystemPath(), size)) return FileNotFound;
  if (length != nullptr) *length = size;
  return NoError;
}

GSErrCode File::SetTypeAndCreator(GSType type, GSType creator) {
  if (mStatus != NoError) return mStatus;
  return HostKit::writeTypeAndCreator(mLocation.ToFileSystemPath(), type, creator) ? NoError : AccessDenied;
}

GSErrCode File::GetTypeAndCreator(GSType* type, GSType* creator) const {
  return GetFileTypeAndCreator(mLocation, type, creator);
}

GSErrCode GetFileTypeAndCreator(const Location& location, GSType* type, GSType* creator) {
  if (!location.IsLegal()) return IllegalLocation;
  return HostKit::readTypeAndCreator(location.ToFileSystemPath(), type, creator) ? NoError : FileNotFound;
}

} // namespace IO
