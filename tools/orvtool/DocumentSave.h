// Writes a document to a file for a command ("-": standard output) through
// orvtool's file stream: a regular file is replaced only once the whole
// document is written; a failed or interrupted write leaves it as it was.
#pragma once
#include <string>

#include "COrvMgr.h"

namespace orvtool {

// False with the reason in `error`.
bool saveDocument(TdOrv::COrvMgr* document, const std::string& path, std::string* error);

} // namespace orvtool
