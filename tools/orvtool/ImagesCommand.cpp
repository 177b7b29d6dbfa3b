// orvtool images FILE DIR: every image of the document's images list as PNG.
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "CArguments.h"
#include "CInterruptScope.h"
#include "CLoadedDocument.h"
#include "CPngWriter.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "IOrvImage.h"
#include "Report.h"
#include "UuidText.h"

namespace orvtool {

// Loads the document, prepares the directory and then walks the list once. A load failure, an
// unusable directory or an interruption ends the command, whereas a failed write only sets the
// final status, so the remaining images are still attempted. Files written before an interruption
// stay.
int runImages(const std::vector<std::string>& args) {
  CArguments arguments(args, {});
  arguments.expectOperands(2, 2, "FILE and DIR");
  const std::string& path = arguments.operands()[0];
  const std::string& directory = arguments.operands()[1];

  // Ctrl-C also stops between two files, so that none is left half written.
  CInterruptScope interrupts;
  CLoadedDocument loaded;
  if (!loaded.load(path)) return kExitBadInput;
  TdOrv::TOrvObjectMgr<TdOrv::IOrvImage>* images = loaded.document()->getImages();
  // A null list counts as an empty one. Either way the command succeeds and returns before the
  // directory is created.
  const int count = images ? images->getNbObjects() : 0;
  if (count == 0) {
    report(path, "the document holds no images");
    return kExitOk;
  }

  std::error_code failure;
  std::filesystem::create_directories(directory, failure);
  // create_directories also returns false when the directory already exists, so its error code is
  // tested instead of its result.
  if (failure || !std::filesystem::is_directory(directory)) {
    report(directory, "cannot create the directory" + (failure ? ": " + failure.message() : std::string()));
    return kExitBadInput;
  }

  int status = kExitOk;
  std::set<std::string> used;
  for (int i = 0; i < count; ++i) {
    if (CInterruptScope::interrupted()) {
      report(path, "interrupted");
      return kExitBadInput;
    }
    TdOrv::IOrvImage* image = images->getOrvObject(i);
    if (!image) continue;
    const TdOrv::COrvUUID* uuid = image->getUUID();
    std::string name = uuid ? uuidText(*uuid) : uuidText(TdOrv::COrvUUID());
    // Without an identifier of its own the list position tells images apart.
    if (!uuid || isNullUuid(*uuid) || used.count(name)) name += "-" + std::to_string(i);
    // The name is recorded even if the image is skipped below for lack of pixels. A later image at
    // position 4 with the same identifier therefore still becomes UUID-4.
    used.insert(name);

    int width = 0, height = 0;
    const unsigned int* pixels = nullptr;
    image->getImage(&width, &height, &pixels);
    if (width <= 0 || height <= 0 || !pixels) {
      report(path, "image " + std::to_string(i) + " (" + name + ") has no pixels, skipped");
      continue;
    }
    std::string out = (std::filesystem::path(directory) / (name + ".png")).string();
    std::string error;
    if (!CPngWriter::write(out, width, height, pixels, &error)) {
      report(out, "cannot write: " + error);
      status = kExitBadInput;
      continue;
    }
    std::printf("%s\n", out.c_str());
  }
  return status;
}

} // namespace orvtool
