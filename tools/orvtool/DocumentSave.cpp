/*
 * Saves in one pass: open the stream, let the library write, then commit with close() or drop with
 * discard().
 */
#include "DocumentSave.h"

#include <memory>

#include "CFileStream.h"
#include "CInterruptScope.h"

namespace orvtool {

bool saveDocument(TdOrv::COrvMgr* document, const std::string& path, std::string* error) {
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, true, error));
  if (!stream) return false;
  const int result = document->write(stream.get());
  // Tested before the result, so that an interrupted write is reported as such even when the
  // library also returns an error.
  if (CInterruptScope::interrupted()) {
    stream->discard();
    *error = "writing interrupted";
    return false;
  }
  if (result != 0) {
    stream->discard();
    *error = "the library could not write the document";
    return false;
  }
  // Closing can still fail after a successful write, so success is reported only after it.
  if (!stream->close()) {
    *error = stream->error();
    return false;
  }
  return true;
}

} // namespace orvtool
