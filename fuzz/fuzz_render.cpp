// Documents from arbitrary bytes drawn by orvtool's renderer: whatever the
// geometry and cameras hold (points far away or not a number, polygons
// through the eye, degenerate contours), drawing ends and stays in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "COrvFileStreams.h"
#include "COrvR.h"
#include "render/CSceneRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TdOrv::COrvMemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(nullptr);
  if (!document) return 0;
  if (document->read(&stream) == 0) {
    orvtool::CSceneRenderer renderer(document, "/nonexistent/fuzz.orv");
    orvtool::CRenderSettings settings;
    settings.setSize("48x36");
    settings.threads = 1;
    renderer.render(renderer.defaultView(48.0 / 36.0), settings);
    settings.wireframe = true;
    renderer.render(renderer.defaultView(48.0 / 36.0), settings);
  }
  document->release();
  return 0;
}
