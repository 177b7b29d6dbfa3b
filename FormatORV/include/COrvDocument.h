// Conveniences for clients, header-only (nothing here is exported by the
// library): a document handle that releases itself, and reading and writing
// a document from and to a file in one call.
//
//   TdOrv::COrvDocumentPtr doc = TdOrv::makeDocument(&feedback);
//   if (TdOrv::readFile(doc.get(), "house.orv") != 0) ...
//   if (TdOrv::writeFile(doc.get(), "copy.orv") != 0) ...
#pragma once
#include <memory>
#include <string>

#include "COrvFileStreams.h"
#include "COrvMgr.h"

namespace TdOrv {

// Ends a document with release(), as the library wants it ended.
struct COrvDocumentRelease {
  void operator()(COrvMgr* document) const {
    if (document) document->release();
  }
};

// A document owned by a scope: released when the handle goes.
using COrvDocumentPtr = std::unique_ptr<COrvMgr, COrvDocumentRelease>;

// A new empty document in a handle; empty when the library refuses the
// revision (the reason went to the feedback).
inline COrvDocumentPtr makeDocument(COrvFeedback* feedback = nullptr, COrvExtStorage* storage = nullptr,
                                    EVersionORV version = ORV_VERSION_CURRENT) {
  return COrvDocumentPtr(COrvMgr::createDocument(feedback, storage, version));
}

// Reads the file at `path` ("-": standard input) into the document: 0 on
// success, 1 on failure. The library's reasons go to the document's
// feedback; a file that cannot be opened or read is described in `error`.
inline int readFile(COrvMgr* document, const std::string& path, std::string* error = nullptr) {
  if (!document) return 1;
  std::string reason;
  std::unique_ptr<COrvDiskStream> stream(COrvDiskStream::create(path, false, &reason));
  if (!stream) {
    if (error) *error = reason;
    return 1;
  }
  int result = document->read(stream.get());
  if (!stream->error().empty()) {
    if (error) *error = stream->error();
    result = 1;
  }
  stream->close();
  return result;
}

// Writes the document to `path` ("-": standard output), safely: the file is
// complete or, after a failure, what was there before stays. 0 on success,
// 2 on failure (the reason in the feedback or, for the file, in `error`).
inline int writeFile(COrvMgr* document, const std::string& path, std::string* error = nullptr) {
  if (!document) return 2;
  std::string reason;
  std::unique_ptr<COrvDiskStream> stream(COrvDiskStream::create(path, true, &reason));
  if (!stream) {
    if (error) *error = reason;
    return 2;
  }
  if (document->write(stream.get()) != 0) {
    stream->discard();
    if (error) *error = stream->error();
    return 2;
  }
  if (!stream->close()) {
    if (error) *error = stream->error();
    return 2;
  }
  return 0;
}

} // namespace TdOrv
