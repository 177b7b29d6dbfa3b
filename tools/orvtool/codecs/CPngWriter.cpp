// PNG pictures to a file, saved safely, or to the standard output ("-"),
// with the build's encoder.
#include "CPngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "COrvFileStreams.h"
#include "ClosedOutput.h"
#include "PngEncode.h"

namespace orvtool {

bool CPngWriter::write(const std::string& path, int width, int height, const unsigned int* pixels,
                       std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  if (width <= 0 || height <= 0 || !pixels) {
    *error = "the image has no pixels";
    return false;
  }
  // PNG rows are at most 2^31 - 1 bytes.
  if (static_cast<unsigned long long>(width) * 4 > 0x7FFFFFFFull) {
    *error = "the image is too wide for PNG";
    return false;
  }
  if (path == "-") {
    if (!encodePng(stdout, width, height, pixels, error)) return false;
    if (std::fflush(stdout) != 0) {
      *error = isClosedOutput(errno, stdout) ? "output closed" : std::strerror(errno);
      return false;
    }
    return true;
  }

  TdOrv::COrvSafeFile file;
  if (!file.open(path, error)) return false;
  // Given up unless committed: no partial picture is left under the name.
  if (!encodePng(file.file(), width, height, pixels, error)) return false;
  return file.commit(error);
}

} // namespace orvtool
