// A document read from a file for a command: the library's messages go to
// standard error, progress to the terminal, and Ctrl-C cancels the read.
#pragma once
#include <memory>
#include <string>

#include "COrvMgr.h"
#include "CToolFeedback.h"

namespace orvtool {

class CLoadedDocument {
public:
  CLoadedDocument() = default;
  ~CLoadedDocument();
  CLoadedDocument(const CLoadedDocument&) = delete;
  CLoadedDocument& operator=(const CLoadedDocument&) = delete;

  // Reads `path` ("-": standard input). False, after saying why on standard
  // error, when the file cannot be opened, the library cannot read it or the
  // read was interrupted.
  bool load(const std::string& path);

  TdOrv::COrvMgr* document() const { return mDocument; }
  // True for a native document, false for a legacy options file.
  bool native() const { return mNative; }

private:
  std::unique_ptr<CToolFeedback> mFeedback;  // outlives the document
  TdOrv::COrvMgr* mDocument = nullptr;
  bool mNative = false;
};

} // namespace orvtool
