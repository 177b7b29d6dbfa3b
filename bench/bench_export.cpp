// The native export of large host models through velhost and the add-on,
// against the baseline of writing the same geometry from an in-memory
// document without external storage.
//
// For 100,000 and 1,000,000 polygons (bodies of 100 x 100 squares on 101 x
// 101 vertices, one body per element) it prints seconds, megabytes written
// per second and peak resident memory (the fastest of a few runs):
//   load     velhost loading the host model and the add-on without saving:
//            the host model's own footprint
//   export   velhost saving the model as a native document; its seconds are
//            those of the save minus those of the load
//   working  the same save in a host of the bench's own: the model loaded,
//            the freed memory returned and the peak reset
//            (/proc/self/clear_refs), then the handler timed; the peak column
//            is the rise of the peak over the resident size before the save,
//            the export's own working set
//   memory   the library writing the same points and polygons from an
//            in-memory document (no external storage) to a file
// The peak of the save stays that of the load and the working set stays flat
// as the model grows: the add-on builds no point or polygon list. (The parse
// tree of the host model file is freed before the save, so the velhost peak
// alone could hide a list in its room; the working set cannot.)
//
// A scene model (100,000 polygons using 10,000 materials, 1,000 textures of
// 256 x 256 pixels and 1,000 lamps, with the sun on) is then saved in the
// bench's own host in four variants that each add one part, and the export's
// seconds are split by difference: geometry (one material), materials (10,000
// plain materials), textures (the JPEG files written and the materials'
// references, with the texture coordinates of the polygons) and the rest
// (lamps, sun, heliodon, camera, view objects).
//
//   bench_export [FOLDER [scene]]   (default /tmp; "scene" runs the scene model only)
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

#include "AddonLoader.h"
#include "COrvR.h"
#include "Host.h"
#include "BenchHostModel.h"
#include "BenchProcess.h"
#include "HostModelLoader.h"
#include "IOLocation.h"

using namespace TdOrv;

namespace {

using BenchHostModel::cornerOf;
using BenchHostModel::kGrid;
using BenchHostModel::kPolygonsPerBody;
using BenchHostModel::vertexOf;
using BenchProcess::fileMb;
using BenchProcess::now;
using BenchProcess::Run;

Run runVelhost(const std::vector<std::string>& arguments) { return BenchProcess::run(arguments); }
bool writeModel(const std::string& path, int bodies) { return BenchHostModel::write(path, bodies); }

class FileStream : public COrvStream {
public:
  explicit FileStream(const std::string& path) : mFile(std::fopen(path.c_str(), "wb")) {}
  ~FileStream() override {
    if (mFile) std::fclose(mFile);
  }
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void*, int) override { return 0; }
  void write(const void* data, int size) override { std::fwrite(data, 1, static_cast<size_t>(size), mFile); }
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  FILE* mFile;
};

// In a child process: builds the document in memory, then times its write.
Run writeFromMemory(int bodies, const std::string& path) {
  int pipeFd[2];
  Run run;
  if (pipe(pipeFd) != 0) return run;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    COrvMgr* doc = COrvMgr::createDocument();
    doc->getProperties()->newOrvObject(-1);
    TOrvObjectMgr<COrvVector>* points = doc->getPoints();
    TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
    for (int b = 0; b < bodies; ++b) {
      int base = points->getNbObjects();
      for (int v = 0; v < (kGrid + 1) * (kGrid + 1); ++v) {
        double x, y, z;
        vertexOf(b, v, x, y, z);
        *points->newOrvObject(-1) = COrvVector{x * 100, y * 100, z * 100};
      }
      for (int q = 0; q < kPolygonsPerBody; ++q) {
        TOrvObjectMgr<COrvVertex>* vertices = polygons->newOrvObject(-1)->getVertices();
        for (int c = 0; c < 4; ++c) *vertices->newOrvObject(-1) = COrvVertex{base + cornerOf(q, c), 0, 0, 0};
      }
    }
    double start = now();
    int result;
    {
      FileStream stream(path);
      result = doc->write(&stream);
    }
    double seconds = result == 0 ? now() - start : -1;
    if (::write(pipeFd[1], &seconds, sizeof seconds) != sizeof seconds) _exit(2);
    _exit(0);
  }
  double seconds = -1;
  if (child > 0 && ::read(pipeFd[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
  int status = 0;
  struct rusage usage {};
  if (child > 0) wait4(child, &status, 0, &usage);
  close(pipeFd[0]);
  close(pipeFd[1]);
  run.seconds = seconds;
  run.peakMb = usage.ru_maxrss / 1024.0;
  run.ok = seconds >= 0;
  return run;
}

long statusKb(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char text[256];
  long value = -1;
  size_t length = std::strlen(field);
  while (std::fgets(text, sizeof text, f))
    if (std::strncmp(text, field, length) == 0 && text[length] == ':') value = std::atol(text + length + 1);
  std::fclose(f);
  return value;
}

// In a child process: loads the host model, then saves it through the add-on
// as velhost does; answers the seconds of the save and the megabytes by which
// the peak resident size rose over the resident size before it.
Run exportWorkingSet(const std::string& model, const std::string& addon, const std::string& out) {
  int pipeFd[2];
  Run run;
  if (pipe(pipeFd) != 0) return run;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    double answer[2] = {-1, 0};
    {
      std::string error;
      HostKit::HostModel loaded;
      if (!HostKit::loadHostModel(model, loaded, error)) _exit(2);
      HostKit::host().reset(loaded);
    }
    HostKit::AddonLoader loader;
    std::string error;
    HostKit::LoadReport report;
    if (!loader.open(addon, error) || loader.handOverTable() != NoError || !loader.runLoadProtocol(0, report)) _exit(2);
    auto handler = HostKit::host().handlers().find(1);
    if (handler == HostKit::host().handlers().end()) _exit(2);
    IO::Location destination(out.c_str());
    HandlerParams params{};
    params.referenceNumber = 1;
    params.sourceKind = 5;
    params.destination = &destination;
    params.destinationName = "export.orv";
    malloc_trim(0);
    long before = statusKb("VmRSS");
    if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", clear);
      std::fclose(clear);
    }
    double start = now();
    GSErrCode result = handler->second(&params);
    if (result == NoError) {
      answer[0] = now() - start;
      answer[1] = (statusKb("VmHWM") - before) / 1024.0;
    }
    if (::write(pipeFd[1], answer, sizeof answer) != sizeof answer) _exit(2);
    _exit(0);
  }
  double answer[2] = {-1, 0};
  if (child > 0 && ::read(pipeFd[0], answer, sizeof answer) != sizeof answer) answer[0] = -1;
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  close(pipeFd[0]);
  close(pipeFd[1]);
  run.seconds = answer[0];
  run.peakMb = answer[1];
  run.ok = answer[0] >= 0;
  return run;
}

void line(int polygons, const char* what, double seconds, double mb, double peakMb) {
  std::printf("%-10d %-8s %9.3f %9.1f %9.1f %12.1f\n", polygons, what, seconds, mb, seconds > 0 ? mb / seconds : 0,
              peakMb);
}

// The fastest of `times` runs (the peak of the last one).
template <typename Measure>
Run fastest(int times, Measure measure) {
  Run best;
  for (int i = 0; i < times; ++i) {
    Run run = measure();
    if (!run.ok) return run;
    if (!best.ok || run.seconds < best.seconds) best = run;
    best.peakMb = run.peakMb;
  }
  return best;
}

constexpr int kSceneMaterials = 10000;
constexpr int kSceneTextures = 1000;
constexpr int kSceneLamps = 1000;
constexpr int kTextureSide = 256;

// A 256 x 256 picture of noise, so that the JPEG encoder has work to do.
bool writeNoisePng(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kTextureSide, kTextureSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(kTextureSide * 3);
  unsigned seed = 12345;
  for (int y = 0; y < kTextureSide; ++y) {
    for (png_byte& b : row) b = static_cast<png_byte>((seed = seed * 1103515245u + 12345u) >> 24);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// The scene model in one of four variants: 0 geometry only, 1 with the
// materials, 2 with textures, 3 with lamps, sun and cameras as well.
bool writeSceneModel(const std::string& path, const std::string& picture, int variant, int bodies) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const int materials = variant >= 1 ? kSceneMaterials : 1;
  std::fprintf(f, "{\"materials\": [");
  for (int m = 0; m < materials; ++m) {
    std::fprintf(f, "%s{\"name\": \"Material %d\", \"diffuse\": 80, \"specular\": 20, \"shininess\": 10, "
                    "\"surfaceColor\": [%.3f, 0.5, 0.25]",
                 m ? ",\n" : "", m, (m % 100) / 100.0);
    if (variant >= 2) std::fprintf(f, ", \"texture\": %d, \"textureSize\": [1, 1]", 2 + m % kSceneTextures);
    std::fprintf(f, "}");
  }
  std::fprintf(f, "],\n");
  if (variant >= 2) {
    std::fprintf(f, "\"textures\": [{\"name\": \"(none)\", \"valid\": false}");
    for (int t = 0; t < kSceneTextures; ++t)
      std::fprintf(f, ",\n{\"name\": \"texture%d.png\", \"file\": \"%s\", \"size\": [1, 1]}", t, picture.c_str());
    std::fprintf(f, "],\n");
  }
  if (variant >= 3) {
    std::fprintf(f, "\"photoRender\": {\"sun\": true, \"lamps\": true, \"fog\": true},\n"
                    "\"sun\": {\"fogLevel\": 1}, \"place\": {\"code\": 1},\n"
                    "\"places\": [{\"code\": 1, \"latitude\": 47, \"longitude\": 19, \"timeZone\": 1}],\n"
                    "\"cameraSets\": [{\"name\": \"Object\", \"kind\": 1, \"firstCamera\": 1}],\n"
                    "\"cameras\": [{\"center\": [5, 5, 1], \"radius\": 10, \"horizontalViews\": 12, "
                    "\"verticalViews\": 3}],\n\"lamps\": [");
    for (int l = 0; l < kSceneLamps; ++l)
      std::fprintf(f, "%s{\"kind\": %d, \"position\": [%d, %d, 2.5], \"falloff\": 6}", l ? ",\n" : "", l % 3,
                   l % 40, l / 40);
    std::fprintf(f, "],\n");
  }
  BenchHostModel::writeElements(f, bodies, materials);
  return std::fclose(f) == 0;
}

// Saves the four variants of the scene model and prints where the time goes.
bool benchScene(const std::string& folder, const std::string& addon) {
  const std::string picture = folder + "/bench_export_noise.png";
  if (!writeNoisePng(picture)) return false;
  const char* parts[] = {"geometry", "materials", "textures", "rest"};
  double seconds[4] = {};
  const int bodies = 10;
  for (int variant = 0; variant < 4; ++variant) {
    const std::string model = folder + "/bench_export_scene.json", out = folder + "/bench_export_scene.orv";
    if (!writeSceneModel(model, picture, variant, bodies)) return false;
    Run run = fastest(3, [&] { return exportWorkingSet(model, addon, out); });
    std::remove(model.c_str());
    if (!run.ok) {
      std::fprintf(stderr, "bench_export: the scene save of variant %d failed\n", variant);
      return false;
    }
    seconds[variant] = run.seconds;
  }
  std::printf("\nscene: %d polygons, %d materials, %d textures of %dx%d, %d lamps\n", bodies * kPolygonsPerBody,
              kSceneMaterials, kSceneTextures, kTextureSide, kTextureSide, kSceneLamps);
  std::printf("%-10s %9s %9s\n", "part", "seconds", "share");
  for (int i = 0; i < 4; ++i) {
    double part = i == 0 ? seconds[0] : seconds[i] - seconds[i - 1];
    std::printf("%-10s %9.3f %8.1f%%\n", parts[i], part, seconds[3] > 0 ? 100 * part / seconds[3] : 0);
  }
  std::printf("%-10s %9.3f\n", "total", seconds[3]);
  std::string ignored = "rm -rf '" + folder + "/bench_export_scene_Textures' '" + folder + "/bench_export_scene.orv' '" +
                        folder + "/._bench_export_scene.orv'";
  if (std::system(ignored.c_str()) != 0) std::fprintf(stderr, "bench_export: cleaning up failed\n");
  std::remove(picture.c_str());
  return true;
}

} // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "/tmp";
  const std::string velhost = VELHOST_PATH, addon = ADDON_PATH;
  std::printf("%-10s %-8s %9s %9s %9s %12s\n", "polygons", "case", "seconds", "MB", "MB/s", "peak RSS MB");
  const bool sceneOnly = argc > 2 && std::strcmp(argv[2], "scene") == 0;
  for (int polygons : {100000, 1000000}) {
    if (sceneOnly) break;
    const int times = polygons > 100000 ? 2 : 3;
    int bodies = polygons / kPolygonsPerBody;
    std::string base = folder + "/bench_export_" + std::to_string(polygons);
    std::string model = base + ".json", exported = base + ".orv", memory = base + "_memory.orv";
    if (!writeModel(model, bodies)) {
      std::fprintf(stderr, "bench_export: cannot write %s\n", model.c_str());
      return 1;
    }
    Run load = fastest(times, [&] { return runVelhost({velhost, "types", "--addon", addon, "--model", model}); });
    Run save = fastest(times, [&] {
      return runVelhost({velhost, "save", "--addon", addon, "--model", model, "--type", "1", "--out", exported});
    });
    Run working = fastest(times, [&] { return exportWorkingSet(model, addon, exported); });
    Run baseline = fastest(times, [&] { return writeFromMemory(bodies, memory); });
    if (!load.ok || !save.ok || !working.ok || !baseline.ok) {
      std::fprintf(stderr, "bench_export: a run failed (load %d, save %d, working %d, memory %d)\n", load.ok,
                   save.ok, working.ok, baseline.ok);
      return 1;
    }
    double exportMb = fileMb(exported), memoryMb = fileMb(memory);
    line(polygons, "load", load.seconds, 0, load.peakMb);
    line(polygons, "export", save.seconds - load.seconds, exportMb, save.peakMb);
    line(polygons, "working", working.seconds, exportMb, working.peakMb);
    line(polygons, "memory", baseline.seconds, memoryMb, baseline.peakMb);
    std::printf("%-10d export (in process) / memory throughput: %.2f; peak of the save over the load: %+.1f MB; "
                "the export's own working set: %.1f MB\n",
                polygons, (exportMb / working.seconds) / (memoryMb / baseline.seconds), save.peakMb - load.peakMb,
                working.peakMb);
    for (const std::string& path : {model, exported, memory}) std::remove(path.c_str());
    std::remove((folder + "/._bench_export_" + std::to_string(polygons) + ".orv").c_str());
  }
  return benchScene(folder, addon) ? 0 : 1;
}
