// orvtool convert IN OUT.orv: any document the library reads (a legacy
// options file with its database beside it, a library-1.0 or current native
// document) written again as a current native document.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "CArguments.h"
#include "CFileStream.h"
#include "CInterruptScope.h"
#include "CLoadedDocument.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "Report.h"

namespace orvtool {
namespace {

bool writeTo(TdOrv::COrvMgr* document, const std::string& path, std::string* error) {
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, true, error));
  if (!stream) return false;
  int result = document->write(stream.get());
  bool closed = stream->close();
  if (CInterruptScope::interrupted()) {
    *error = "writing interrupted";
    return false;
  }
  if (result != 0) {
    *error = "the library could not write the document";
    return false;
  }
  if (!closed) {
    *error = stream->error();
    return false;
  }
  return true;
}

// A regular file (also one reached through a symbolic link) is written to a
// temporary file beside it, which replaces it only once complete; standard
// output, devices and pipes are written directly.
bool save(TdOrv::COrvMgr* document, const std::string& out, std::string* error) {
  struct stat info;
  if (out == "-" || (stat(out.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) return writeTo(document, out, error);
  std::string target = out;
  char resolved[PATH_MAX];
  struct stat link;
  if (lstat(out.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && realpath(out.c_str(), resolved)) target = resolved;

  std::vector<char> temporary(target.begin(), target.end());
  const char suffix[] = ".XXXXXX";
  temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);
  int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  // mkstemp makes the file private; give it the mode a new file gets.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  bool written = writeTo(document, temporary.data(), error);
  if (written && std::rename(temporary.data(), target.c_str()) != 0) {
    *error = std::strerror(errno);
    written = false;
  }
  if (!written) unlink(temporary.data());
  return written;
}

} // namespace

int runConvert(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(2, 2, "IN and OUT.orv");
  const std::string& in = arguments.operands()[0];
  const std::string& out = arguments.operands()[1];
  CLoadedDocument loaded;
  if (!loaded.load(in)) return kExitBadInput;
  CInterruptScope interrupts;
  std::string error;
  if (!save(loaded.document(), out, &error)) {
    report(out, "cannot write: " + error);
    return kExitBadInput;
  }
  return kExitOk;
}

} // namespace orvtool
