// Import and export of a model of 1,000,000 triangles (a generated OBJ and
// the same model as glTF binary) against the Open Asset Import Library's
// own load of the same file, in the same run; and the peak memory of an
// import per polygon, in a child process of its own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "COrvR.h"
#include "interchange/CModelExport.h"
#include "interchange/CModelImport.h"

using namespace TdOrv;

namespace {

// Generates a terrain grid as an OBJ file, converts it to glb with Assimp, and times loading,
// importing and exporting it. The benchmark argument picks the format throughout: 0 for OBJ, 1 for
// glb. The input files are made on first request, before any timed loop, and reused by later
// benchmarks; the glb is derived from the OBJ, so asking for it creates both.
const int kSide = 708;  // 707 x 707 quads, two triangles each: 999,698 triangles

std::string folder() {
  static std::string made;
  if (made.empty()) {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array. If it
    // fails, /tmp itself is used.
    char pattern[] = "/tmp/orv-bench-interchange-XXXXXX";
    made = mkdtemp(pattern) ? pattern : "/tmp";
  }
  return made;
}

const std::string& objFile() {
  static std::string path;
  if (!path.empty()) return path;
  path = folder() + "/terrain.obj";
  std::FILE* out = std::fopen(path.c_str(), "w");
  // Rows are written one after another, so grid position (x, y) becomes vertex y * 708 + x + 1.
  // The face indices below depend on this order. The height cycles between 0 and 0.49: x = 3, y =
  // 2 gives 47 % 50, or 0.470.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) std::fprintf(out, "v %d %.3f %d\n", x, 0.01 * ((x * 7 + y * 13) % 50), y);
  for (int y = 0; y + 1 < kSide; ++y)
    for (int x = 0; x + 1 < kSide; ++x) {
      // OBJ counts vertices from 1. The first quad has a = 1, b = 2, c = 710 and d = 709, giving
      // the triangles 1 2 710 and 1 710 709, which share the diagonal from a to c.
      const int a = y * kSide + x + 1, b = a + 1, c = a + kSide + 1, d = a + kSide;
      std::fprintf(out, "f %d %d %d\nf %d %d %d\n", a, b, c, a, c, d);
    }
  std::fclose(out);
  return path;
}

const std::string& glbFile() {
  static std::string path;
  if (!path.empty()) return path;
  // The importer owns the scene, so it has to stay alive until the export is done.
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(objFile(), 0);
  path = folder() + "/terrain.glb";
  Assimp::Exporter exporter;
  // An empty path marks the failure: the next call tries again, and the caller gets a name that
  // cannot be loaded.
  if (!scene || exporter.Export(scene, "glb2", path) != AI_SUCCESS) path.clear();
  return path;
}

const std::string& fileOf(int kind) { return kind == 0 ? objFile() : glbFile(); }

void BM_ImportLibraryLoad(benchmark::State& state) {
  const std::string& file = fileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new importer in each round, so freeing the loaded scene is part of the time, as releasing
    // the document is in BM_ImportToDocument.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file, aiProcess_JoinIdenticalVertices | aiProcess_ValidateDataStructure);
    if (!scene) state.SkipWithError("the import library cannot read the model");
    benchmark::DoNotOptimize(scene);
  }
  state.SetLabel(state.range(0) == 0 ? "OBJ" : "glb");
}

void BM_ImportToDocument(benchmark::State& state) {
  const std::string& file = fileOf(static_cast<int>(state.range(0)));
  orvtool::CImportSettings settings;
  settings.textureFolder = folder();
  settings.textureBase = "terrain";
  int polygons = 0;
  for (auto _ : state) {
    COrvMgr* document = COrvMgr::createDocument(nullptr);
    orvtool::CImportCounts counts;
    std::string error;
    if (!orvtool::CModelImport::run(file, settings, document, &counts, &error)) state.SkipWithError(error.c_str());
    // Kept from the last round for the counter and the item rate below.
    polygons = counts.polygons;
    document->release();
  }
  state.counters["polygons"] = polygons;
  state.SetItemsProcessed(state.iterations() * polygons);
  state.SetLabel(state.range(0) == 0 ? "OBJ" : "glb");
}

void BM_ExportFromDocument(benchmark::State& state) {
  COrvMgr* document = COrvMgr::createDocument(nullptr);
  orvtool::CImportSettings importSettings;
  std::string error;
  // The import is preparation and runs once, outside the timed loop. Both export formats start
  // from the OBJ model, so they write the same document.
  if (!orvtool::CModelImport::run(objFile(), importSettings, document, nullptr, &error)) {
    state.SkipWithError(error.c_str());
    document->release();
    return;
  }
  const std::string out = folder() + (state.range(0) == 0 ? "/out.obj" : "/out.glb");
  const std::string format = state.range(0) == 0 ? "obj" : "glb2";
  for (auto _ : state) {
    orvtool::CExportSettings settings;
    if (!orvtool::CModelExport::run(document, out, format, settings, nullptr, &error)) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations() * document->getPolygons()->getNbObjects());
  state.SetLabel(state.range(0) == 0 ? "OBJ" : "glb");
  document->release();
}

// Peak resident memory of a child that only imports the model, per polygon.
void BM_ImportPeakMemory(benchmark::State& state) {
  const std::string& file = fileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Peak memory is a high-water mark that never falls within a process, so a fresh child keeps
    // the peaks of earlier benchmarks out of the figure. The input file is made before the fork,
    // so the child does not spend memory on generating it.
    pid_t child = fork();
    if (child == 0) {
      COrvMgr* document = COrvMgr::createDocument(nullptr);
      orvtool::CImportSettings settings;
      std::string error;
      bool ok = orvtool::CModelImport::run(file, settings, document, nullptr, &error);
      // _exit skips the exit handlers and does not flush the output buffers copied from the
      // parent, which would otherwise print pending text twice.
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    // Linux gives ru_maxrss in kilobytes. A peak of 512,000 becomes 500 MB, and 512,000 * 1024 /
    // 999,698 is about 524 bytes per polygon.
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    state.counters["bytes_per_polygon"] = usage.ru_maxrss * 1024.0 / 999698.0;
  }
  state.SetLabel(state.range(0) == 0 ? "OBJ" : "glb");
}

} // namespace

BENCHMARK(BM_ImportLibraryLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportToDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportFromDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
// One iteration is enough, since each round would overwrite the counters of the one before.
BENCHMARK(BM_ImportPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
