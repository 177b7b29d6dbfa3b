// orvtool preview FILE OUT.png: the preview image, read without the rest of
// the document. orvtool preview --make DOC.orv: a picture of the document
// drawn and stored as its preview image.
#include <memory>

#include "CArguments.h"
#include "CFileStream.h"
#include "COrvMgr.h"
#include "CPngWriter.h"
#include "Commands.h"
#include "DocumentSave.h"
#include "ExitStatus.h"
#include "IOrvImage.h"
#include "Report.h"
#include "CLoadedDocument.h"
#include "render/CSceneRenderer.h"

namespace orvtool {

namespace {

int makePreview(const CArguments& arguments) {
  arguments.expectOperands(1, 1, "DOC.orv");
  CRenderSettings settings;
  settings.width = 128;
  settings.height = 96;
  if (arguments.has("--size") && !settings.setSize(arguments.value("--size")))
    throw CUsageError("--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(CRenderSettings::kMaxSide));
  const std::string& path = arguments.operands()[0];
  if (path == "-") throw CUsageError("preview --make rewrites a file, not standard input");
  CLoadedDocument loaded;
  if (!loaded.load(path)) return kExitBadInput;
  if (!loaded.native()) {
    report(path, "preview --make stores the picture in native documents only (orvtool convert makes one)");
    return kExitBadInput;
  }
  TdOrv::COrvMgr* document = loaded.document();
  CSceneRenderer renderer(document, path);
  if (renderer.polygonCount() == 0) report(path, "the document has no polygons: the preview shows the background only");
  std::vector<unsigned> pixels =
      renderer.render(renderer.defaultView(static_cast<double>(settings.width) / settings.height), settings);
  document->getPreviewImage()->setImage(settings.width, settings.height, pixels.data());

  // Written back as a safe save: the old document stays if anything fails.
  std::string error;
  if (!saveDocument(document, path, &error)) {
    report(path, "cannot write: " + error + "; the document is left as it was");
    return kExitBadInput;
  }
  return kExitOk;
}

} // namespace

int runPreview(const std::vector<std::string>& args) {
  CArguments arguments(args, {"--make"}, {"--size"});
  if (arguments.has("--make")) return makePreview(arguments);
  if (arguments.has("--size")) throw CUsageError("--size goes with --make");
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
