// IO::Folder: a folder at a location, created when missing if asked.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"
#include "IOLocation.h"

namespace IO {

class HOSTKIT_API Folder {
public:
  enum OnNotFound { Fail, Create };
  explicit Folder(const Location& location, OnNotFound onNotFound = Fail);

  GSErrCode GetStatus() const { return mStatus; }
  const Location& GetLocation() const { return mLocation; }

private:
  Location mLocation;
  GSErrCode mStatus = NoError;
};

} // namespace IO
