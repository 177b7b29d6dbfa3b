// IO::File: a file at a location. The Mac type and creator of a file are kept
// beside it in a small sidecar file "._<name>" (8 bytes: type, then creator,
// each as its four characters).
#pragma once
#include <cstdio>

#include "GSTypes.h"
#include "HostKitExport.h"
#include "IOLocation.h"

namespace IO {

class HOSTKIT_API File {
public:
  enum OnNotFound { Fail, Create };
  enum OpenMode { ReadMode, WriteEmptyMode, ReadWriteMode, AppendMode };

  explicit File(const Location& location, OnNotFound onNotFound = Fail);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // NoError when the file exists (or was created); the error otherwise.
  GSErrCode GetStatus() const { return mStatus; }
  const Location& GetLocation() const { return mLocation; }

  GSErrCode Open(OpenMode mode);
  GSErrCode Close();
  bool IsOpen() const { return mFile != nullptr; }

  // Reads up to n bytes; a short read at the end of the file is no error.
  GSErrCode ReadBin(char* buffer, USize n, USize* read = nullptr);
  GSErrCode WriteBin(const char* data, USize n, USize* written = nullptr);
  GSErrCode GetPosition(UInt64* position) const;
  GSErrCode SetPosition(UInt64 position);
  GSErrCode GetDataLength(UInt64* length) const;

  GSErrCode SetTypeAndCreator(GSType type, GSType creator);
  GSErrCode GetTypeAndCreator(GSType* type, GSType* creator) const;

private:
  Location mLocation;
  std::FILE* mFile = nullptr;
  GSErrCode mStatus = NoError;
};

// Reads the type and creator kept beside the file at location.
HOSTKIT_API GSErrCode GetFileTypeAndCreator(const Location& location, GSType* type, GSType* creator);

} // namespace IO
