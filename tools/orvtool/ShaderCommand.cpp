// orvtool shader FILE INDEX OUT: the shader tree of one material of a
// document as a stand-alone shader file.
#include <sys/stat.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CArguments.h"
#include "CLoadedDocument.h"
#include "COrvMgr.h"
#include "COrvStream.h"
#if defined(_WIN32)
#include "COrvFileStreams.h"
#endif
#include "Commands.h"
#include "ExitStatus.h"
#include "Report.h"

namespace orvtool {
namespace {

// Collects what the library writes.
class CBytesStream : public TdOrv::COrvStream {
public:
  bool getName(char*, int) override { return false; }
  TdOrv::COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override {}
  void setFileType(int, int) override {}
  int read(void*, int) override { return 0; }
  void write(const void* data, int size) override {
    if (size > 0) bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  }
  int getPosition() override { return static_cast<int>(bytes.size()); }
  void setPosition(int) override {}
  std::string bytes;
};

bool writeAll(std::FILE* file, const std::string& bytes, std::string* error) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

// Writes the bytes to path ("-": standard output). A regular file is written
// beside its destination (the target of a symbolic link) and renamed over it
// once complete; devices and pipes are written directly.
bool saveBytes(const std::string& path, const std::string& bytes, std::string* error) {
  if (path == "-") return writeAll(stdout, bytes, error);
#if defined(_WIN32)
  // The same rules through the clients' safe file (no links to follow here).
  TdOrv::COrvSafeFile file;
  if (!file.open(path, error)) return false;
  return writeAll(file.file(), bytes, error) && file.commit(error);
#else
  std::string target = path;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      if (!file) {
        *error = std::strerror(errno);
        return false;
      }
      bool written = writeAll(file, bytes, error);
      if (std::fclose(file) != 0 && written) {
        *error = std::strerror(errno);
        written = false;
      }
      return written;
    }
    if (char* resolved = realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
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
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    *error = std::strerror(errno);
    close(fd);
    unlink(temporary.data());
    return false;
  }
  bool written = writeAll(file, bytes, error);
  if (std::fclose(file) != 0 && written) {
    *error = std::strerror(errno);
    written = false;
  }
  if (written && std::rename(temporary.data(), target.c_str()) != 0) {
    *error = std::strerror(errno);
    written = false;
  }
  if (!written) unlink(temporary.data());
  return written;
#endif
}

// A material index: decimal digits only, within an int.
bool parseIndex(const std::string& text, int* index) {
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > INT_MAX) return false;
  *index = static_cast<int>(value);
  return true;
}

} // namespace

int runShader(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(3, 3, "FILE, INDEX and OUT");
  const std::string& path = arguments.operands()[0];
  const std::string& indexText = arguments.operands()[1];
  const std::string& out = arguments.operands()[2];
  int index = 0;
  if (!parseIndex(indexText, &index)) throw CUsageError("INDEX must be a material number from 0: " + indexText);

  CLoadedDocument loaded;
  if (!loaded.load(path)) return kExitBadInput;
  TdOrv::COrvMgr* document = loaded.document();
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = document->getProperties();
  const int count = materials ? materials->getNbObjects() : 0;
  if (index >= count) {
    report(path, "no material " + indexText + " (the document has " + std::to_string(count) + ")");
    return kExitBadInput;
  }
  TdOrv::COrvMgrEx* extended = document->getMgrEx(TdOrv::ORV_EXTENDED_VERSION_CURRENT);
  CBytesStream shader;
  // The library says why on standard error when it cannot write the tree.
  if (!extended || extended->writeShader(materials->getOrvObject(index), &shader) != 0) return kExitBadInput;
  std::string error;
  if (!saveBytes(out, shader.bytes, &error)) {
    report(out, "cannot write: " + error);
    return kExitBadInput;
  }
  return kExitOk;
}

} // namespace orvtool
