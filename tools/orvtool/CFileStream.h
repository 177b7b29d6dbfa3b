// orvtool's file stream: the library's COrvDiskStream ("-" is standard input
// or output, pipes go back within a window, writes are safe saves, secondary
// files are found beside the main file).
#pragma once
#include <string>

#include "COrvFileStreams.h"

namespace orvtool {

class CFileStream : public TdOrv::COrvDiskStream {
public:
  // Opens `path`; null when it cannot, with the reason in `error`.
  static CFileStream* open(const std::string& path, bool forWriting, std::string* error);

private:
  CFileStream() = default;
};

} // namespace orvtool
