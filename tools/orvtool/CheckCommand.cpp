// orvtool check FILE...: the library's format check for each file.
#include <cstdio>
#include <memory>
#include <string>

#include "CArguments.h"
#include "CFileStream.h"
#include "COrvMgr.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "NativeStart.h"
#include "Report.h"

namespace orvtool {
namespace {

// Checks one file and prints its line; true when the library can read it.
bool checkFile(const std::string& path) {
  std::string error;
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, false, &error));
  if (!stream) {
    report(path, "cannot open: " + error);
    return false;
  }
  bool empty = false;
  const bool native = startsNative(stream.get(), &empty);

  char text[256] = {0};
  bool readable = !empty && TdOrv::COrvMgr::checkFormat(stream.get(), text, sizeof text);
  if (!stream->error().empty()) report(path, stream->error());
  if (!readable) {
    std::printf("%s: not a document the library can read%s\n", path.c_str(), empty ? " (empty file)" : "");
    return false;
  }
  std::printf("%s: %s document, %s\n", path.c_str(), native ? "native" : "legacy", text);
  return true;
}

} // namespace

int runCheck(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(1, static_cast<std::size_t>(-1), "FILE");
  bool all = true;
  for (const std::string& path : arguments.operands()) all = checkFile(path) && all;
  return all ? kExitOk : kExitBadInput;
}

} // namespace orvtool
