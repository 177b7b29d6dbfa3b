#include "CLoadedDocument.h"

#include "NativeStart.h"

#include "CFileStream.h"
#include "CInterruptScope.h"
#include "Report.h"

namespace orvtool {

CLoadedDocument::~CLoadedDocument() {
  if (mDocument) mDocument->release();
}

bool CLoadedDocument::load(const std::string& path) {
  // Installed before the file is opened, so that a Ctrl-C from the moment the
  // input exists cancels the read rather than killing the program.
  CInterruptScope interrupts;
  std::string error;
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, false, &error));
  if (!stream) {
    report(path, "cannot open: " + error);
    return false;
  }
  mFeedback.reset(new CToolFeedback(path, CToolFeedback::stderrIsTerminal()));
  mDocument = TdOrv::COrvMgr::createDocument(mFeedback.get());
  if (!mDocument) {
    report(path, "the library could not create a document");
    return false;
  }

  int start = stream->getPosition();
  bool empty = false;
  mNative = startsNative(stream.get(), &empty);
  if (empty) {
    report(path, stream->error().empty() ? "empty file" : stream->error());
    return false;
  }
  // Any other first byte makes the library read the file as a legacy options
  // file; a file that is not one gets one clear line instead of token errors.
  if (!mNative) {
    char description[256] = {0};
    bool legacy = TdOrv::COrvMgr::checkFormat(stream.get(), description, sizeof description);
    stream->setPosition(start);
    if (!legacy) {
      report(path, "not a document the library can read");
      return false;
    }
  }

  int result = mDocument->read(stream.get());
  mFeedback->endProgress();
  if (!stream->error().empty()) report(path, stream->error());
  if (result != 0 && !stream->secondaryError().empty())
    report(path, "cannot open the database: " + stream->secondaryError());
  if (CInterruptScope::interrupted()) {
    report(path, "reading interrupted");
    return false;
  }
  if (result != 0) {
    // After the library's own messages, one line that says what it means.
    report(path, "the library could not read the document");
    return false;
  }
  return true;
}

} // namespace orvtool
