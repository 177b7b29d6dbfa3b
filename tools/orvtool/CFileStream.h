// orvtool's file stream: the library's COrvDiskStream ("-" is standard input
// or output, pipes go back within a window, writes are safe saves) plus the
// secondary files of legacy documents, found beside the main file.
#pragma once
#include <string>

#include "COrvFileStreams.h"

namespace orvtool {

class CFileStream : public TdOrv::COrvDiskStream {
public:
  // Opens `path`; null when it cannot, with the reason in `error`.
  static CFileStream* open(const std::string& path, bool forWriting, std::string* error);

  // The file `name` in this stream's directory (any directory part of the
  // name is dropped; for reading, a name differing only in case is found).
  TdOrv::COrvStream* openSecondary(const char* name, int forWriting) override;
  // Why the last secondary stream could not be opened, empty when it could.
  const std::string& secondaryError() const { return mSecondaryError; }

private:
  CFileStream() = default;
  std::string directory() const;

  std::string mSecondaryError;
};

} // namespace orvtool
