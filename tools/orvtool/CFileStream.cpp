/*
 * Hands the caller a heap stream to own once its file is open, and null otherwise.
 */
#include "CFileStream.h"

namespace orvtool {

CFileStream* CFileStream::open(const std::string& path, bool forWriting, std::string* error) {
  CFileStream* stream = new CFileStream();
  if (!stream->COrvDiskStream::open(path, forWriting, error)) {
    delete stream;
    return nullptr;
  }
  return stream;
}

} // namespace orvtool
