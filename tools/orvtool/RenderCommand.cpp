// orvtool render DOC.orv OUT.png [--camera N | --view NAME] [--size WxH] [--wireframe]
// orvtool render DOC.orv --all DIR: the document's geometry drawn from its
// cameras into PNG pictures.
#include <sys/stat.h>
#if defined(_WIN32)
#include <direct.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CArguments.h"
#include "CLoadedDocument.h"
#include "CPngWriter.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "Report.h"
#include "render/CSceneRenderer.h"

namespace orvtool {
namespace {

// A null name matches nothing, not even an empty wanted name.
bool sameName(const char* name, const std::string& wanted) { return name && wanted == name; }

// The pixels go to the writer as a bare pointer, so settings must be the ones they were rendered
// with: width times height is the only statement of their number.
bool writePicture(const std::string& out, const CRenderSettings& settings, const std::vector<unsigned>& pixels) {
  std::string error;
  if (CPngWriter::write(out, settings.width, settings.height, pixels.data(), &error)) return true;
  report(out, "cannot write: " + error);
  return false;
}

// Makes the folder of --all; true when it is made or is already there.
bool makeFolder(const std::string& folder) {
#if defined(_WIN32)
  // Only the last folder of the path is made, not its parents. On failure errno is left as the
  // call set it, and runRender turns it into its message.
  return ::_mkdir(folder.c_str()) == 0 || errno == EEXIST;
#else
  return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
#endif
}

// The pictures' names in that folder, with the system's separator.
#if defined(_WIN32)
constexpr char kSeparator[] = "\\";
#else
constexpr char kSeparator[] = "/";
#endif

} // namespace

// Usage errors are thrown before the document is loaded; problems with the document or the output
// are reported and end in kExitBadInput.
int runRender(const std::vector<std::string>& args) {
  CArguments arguments(args, {"--wireframe"}, {"--camera", "--view", "--size", "--all"});
  const bool all = arguments.has("--all");
  // With --all the folder is the value of the option, so the document is the only operand left.
  arguments.expectOperands(all ? 1 : 2, all ? 1 : 2, all ? "DOC.orv" : "DOC.orv and OUT.png");
  if (arguments.has("--camera") && arguments.has("--view")) throw CUsageError("give --camera or --view, not both");
  if (all && (arguments.has("--camera") || arguments.has("--view")))
    throw CUsageError("--all draws every camera: no --camera or --view with it");
  CRenderSettings settings;
  if (arguments.has("--size") && !settings.setSize(arguments.value("--size")))
    throw CUsageError("--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(CRenderSettings::kMaxSide));
  settings.wireframe = arguments.has("--wireframe");

  const std::string& path = arguments.operands()[0];
  CLoadedDocument loaded;
  if (!loaded.load(path)) return kExitBadInput;
  TdOrv::COrvMgr* document = loaded.document();
  CSceneRenderer renderer(document, path);
  // The cast keeps the fraction: 640 x 480 gives 1.333, where integer division would give 1.
  const double aspect = static_cast<double>(settings.width) / settings.height;
  if (renderer.polygonCount() == 0) report(path, "the document has no polygons: the picture shows the background only");

  TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = document->getCameras();
  if (all) {
    const std::string& folder = arguments.value("--all");
    if (!makeFolder(folder)) {
      report(folder, std::string("cannot create the folder: ") + std::strerror(errno));
      return kExitBadInput;
    }
    const int count = cameras->getNbObjects();
    // An empty camera list is no failure: the folder has been made by now, the loop does nothing
    // and the status is kExitOk.
    if (count == 0) report(path, "the document has no cameras: nothing drawn");
    for (int i = 0; i < count; ++i) {
      std::string out = folder + kSeparator + "camera-" + std::to_string(i) + ".png";
      // The first picture that cannot be written ends the run; those already written stay in the
      // folder.
      if (!writePicture(out, settings, renderer.render(CSceneRenderer::viewOf(*cameras->getOrvObject(i)), settings)))
        return kExitBadInput;
      // Printed only after the write succeeded, so standard output lists finished pictures and
      // nothing else.
      std::printf("%s\n", out.c_str());
    }
    return kExitOk;
  }

  // Used as it is when neither --camera nor --view is given; otherwise one of the branches below
  // replaces it or returns.
  CRenderView view = renderer.defaultView(aspect);
  if (arguments.has("--camera")) {
    char* end = nullptr;
    const std::string text = arguments.value("--camera");
    long index = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "2x" leaves end at "x" and is refused. A number too large
    // for long comes back as LONG_MAX, which the count check refuses, and "-1" fails the sign
    // check. What passes is below an int count, so the cast further down loses nothing.
    if (text.empty() || *end != '\0' || index < 0 || index >= cameras->getNbObjects()) {
      report(path, "no camera " + text + " (the document has " + std::to_string(cameras->getNbObjects()) +
                       (cameras->getNbObjects() == 1 ? " camera)" : " cameras)"));
      return kExitBadInput;
    }
    view = CSceneRenderer::viewOf(*cameras->getOrvObject(static_cast<int>(index)));
  } else if (arguments.has("--view")) {
    const std::string name = arguments.value("--view");
    bool found = false;
    // Cameras are searched before parallel views and the search stops at the first match. A name
    // shared by both kinds therefore picks the camera, and among equal names the lowest index
    // wins.
    for (int i = 0; i < cameras->getNbObjects() && !found; ++i)
      if (sameName(cameras->getOrvObject(i)->getName(), name)) {
        view = CSceneRenderer::viewOf(*cameras->getOrvObject(i));
        found = true;
      }
    TdOrv::TOrvObjectMgr<TdOrv::IOrvParallelView>* parallels = document->getParallelViews();
    for (int i = 0; i < parallels->getNbObjects() && !found; ++i)
      if (sameName(parallels->getOrvObject(i)->getName(), name)) {
        view = renderer.viewOf(*parallels->getOrvObject(i));
        found = true;
      }
    if (!found) {
      report(path, "no camera or parallel view is named \"" + name + "\"");
      return kExitBadInput;
    }
  }
  // The view is rendered with the same settings that give the picture its size, as writePicture
  // requires.
  return writePicture(arguments.operands()[1], settings, renderer.render(view, settings)) ? kExitOk : kExitBadInput;
}

} // namespace orvtool
