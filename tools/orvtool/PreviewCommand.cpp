// orvtool preview FILE OUT.png: the preview image, read without the rest of
// the document.
#include <memory>

#include "CArguments.h"
#include "CFileStream.h"
#include "COrvMgr.h"
#include "CPngWriter.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "IOrvImage.h"
#include "Report.h"

namespace orvtool {

int runPreview(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(2, 2, "FILE and OUT.png");
  const std::string& path = arguments.operands()[0];
  const std::string& out = arguments.operands()[1];

  std::string error;
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, false, &error));
  if (!stream) {
    report(path, "cannot open: " + error);
    return kExitBadInput;
  }
  // The check puts a readable stream back where it was, so the preview reader
  // starts at the beginning again.
  if (!TdOrv::COrvMgr::checkFormat(stream.get(), nullptr, 0)) {
    report(path, stream->error().empty() ? "not a document the library can read" : stream->error());
    return kExitBadInput;
  }
  TdOrv::IOrvImage* image = TdOrv::COrvMgr::readPreviewImage(stream.get());
  if (!stream->error().empty()) report(path, stream->error());
  int width = 0, height = 0;
  const unsigned int* pixels = nullptr;
  if (image) image->getImage(&width, &height, &pixels);
  int status = kExitOk;
  if (width <= 0 || height <= 0 || !pixels) {
    report(path, "the document has no preview image");
    status = kExitBadInput;
  } else if (!CPngWriter::write(out, width, height, pixels, &error)) {
    report(out, "cannot write: " + error);
    status = kExitBadInput;
  }
  if (image) image->destroy();
  return status;
}

} // namespace orvtool
