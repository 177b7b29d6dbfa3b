// Drawing a document of a million polygons at 1024x768, against reading the
// same document from memory (the baseline: a picture should cost well under
// the read that precedes it). The second argument is the samples per pixel
// and direction (0: the renderer's choice, 2 for a document this large), the
// third the threads (0: the renderer's choice; 2 and 1 for smaller machines).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "COrvFileStreams.h"
#include "COrvR.h"
#include "render/CSceneRenderer.h"

using namespace TdOrv;

namespace {

// A terrain of side x side quads, one material, one camera above a corner.
const std::string& documentBytes(int side) {
  static std::string bytes;
  static int made = 0;
  if (made == side) return bytes;
  COrvMgr* document = COrvMgr::createDocument(nullptr);
  TOrvObjectMgr<COrvVector>* points = document->getPoints();
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) {
      COrvVector* p = points->newOrvObject(-1);
      p->x = x * 10.0;
      p->y = y * 10.0;
      p->z = 40.0 * std::sin(x * 0.05) * std::cos(y * 0.07);
    }
  COrvProperty* material = document->getProperties()->newOrvObject(-1);
  material->setDiffuse(COrvColor(120, 160, 90));
  TOrvObjectMgr<COrvPolygon>* polygons = document->getPolygons();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      COrvPolygon* polygon = polygons->newOrvObject(-1);
      polygon->setPropertyIndex(0);
      const int corner = y * (side + 1) + x;
      for (int k : {corner, corner + 1, corner + side + 2, corner + side + 1})
        polygon->getVertices()->newOrvObject(-1)->point = k;
    }
  COrvCamera* camera = document->getCameras()->newOrvObject(-1);
  camera->setPosition({-2000.0, -2000.0, 3000.0});
  camera->setTarget({side * 5.0, side * 5.0, 0.0});
  camera->setFocal(60);
  camera->setCurrent();
  COrvMemoryStream out;
  document->write(&out);
  document->release();
  bytes = out.bytes();
  made = side;
  return bytes;
}

COrvMgr* readDocument(const std::string& bytes) {
  COrvMemoryStream in(bytes);
  COrvMgr* document = COrvMgr::createDocument(nullptr);
  if (document->read(&in) != 0) {
    document->release();
    return nullptr;
  }
  return document;
}

void BM_ReadDocument(benchmark::State& state) {
  const std::string& bytes = documentBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    COrvMgr* document = readDocument(bytes);
    if (!document) state.SkipWithError("the document could not be read");
    else document->release();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_Render1024x768(benchmark::State& state) {
  const std::string& bytes = documentBytes(static_cast<int>(state.range(0)));
  COrvMgr* document = readDocument(bytes);
  if (!document) {
    state.SkipWithError("the document could not be read");
    return;
  }
  orvtool::CSceneRenderer renderer(document, "bench.orv");
  orvtool::CRenderSettings settings;
  settings.setSize("1024x768");
  if (state.range(1)) settings.samples = static_cast<int>(state.range(1));
  if (state.range(2)) settings.threads = static_cast<int>(state.range(2));
  orvtool::CRenderView view = renderer.defaultView(1024.0 / 768.0);
  // The baseline in the same run: the median of three reads of the bytes.
  std::vector<double> reads;
  for (int i = 0; i < 3; ++i) {
    auto start = std::chrono::steady_clock::now();
    COrvMgr* again = readDocument(bytes);
    reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (again) again->release();
  }
  std::sort(reads.begin(), reads.end());
  int drawn = 0;
  double rendering = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(renderer.render(view, settings, &drawn));
    rendering += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["drawn"] = drawn;
  state.counters["render_per_read"] = rendering / state.iterations() / reads[1];
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
  document->release();
}

} // namespace

BENCHMARK(BM_ReadDocument)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render1024x768)->Args({1000, 0, 0})->Args({1000, 3, 0})->Args({1000, 0, 2})->Args({1000, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
