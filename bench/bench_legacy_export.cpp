// The legacy export of large host models through velhost and the add-on,
// against the native export of the same model in the same run.
//
// For 100,000 and 1,000,000 polygons (bodies of 100 x 100 squares, one body
// per element) it prints seconds, megabytes written, megabytes per second
// and peak resident memory (the fastest of a few runs) of:
//   load     velhost loading the host model and the add-on without saving
//   native   velhost saving the model as a native document (baseline)
//   legacy   velhost saving it as a 4.0 options file and geometry database
//            (no dialog); each polygon is written as two triangles
// Export seconds are those of the save minus those of the load.
//
//   bench_legacy_export [FOLDER]   (default /tmp)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchHostModel.h"
#include "BenchProcess.h"

namespace {

using BenchProcess::fileMb;
using BenchProcess::now;
using BenchProcess::Run;

Run runVelhost(std::vector<std::string> arguments) { return BenchProcess::run(std::move(arguments)); }

template <typename F>
Run fastest(int times, F f) {
  Run best;
  for (int i = 0; i < times; ++i) {
    Run r = f();
    if (!r.ok) return r;
    if (best.seconds < 0 || r.seconds < best.seconds) best = r;
  }
  return best;
}

void line(int polygons, const char* what, double seconds, double mb, double peakMb) {
  std::printf("%-10d %-8s %9.3f %9.1f %9.1f %12.1f\n", polygons, what, seconds, mb,
              seconds > 0 && mb > 0 ? mb / seconds : 0.0, peakMb);
}

} // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "/tmp";
  const std::string velhost = VELHOST_PATH, addon = ADDON_PATH;
  std::printf("%-10s %-8s %9s %9s %9s %12s\n", "polygons", "case", "seconds", "MB", "MB/s", "peak RSS MB");
  for (int bodies : {10, 100}) {
    const int polygons = bodies * BenchHostModel::kPolygonsPerBody;
    const std::string model = folder + "/bench_legacy_model.json";
    const std::string native = folder + "/bench_legacy.orv";
    const std::string options = folder + "/bench_legacy.opt", database = folder + "/bench_legacy.DB";
    if (!BenchHostModel::write(model, bodies)) {
      std::fprintf(stderr, "bench_legacy_export: cannot write %s\n", model.c_str());
      return 1;
    }
    const int times = bodies > 10 ? 2 : 4;
    Run load = fastest(times, [&] { return runVelhost({velhost, "types", "--addon", addon, "--model", model}); });
    Run nativeSave = fastest(times, [&] {
      return runVelhost({velhost, "save", "--addon", addon, "--model", model, "--type", "1", "--out", native});
    });
    Run legacySave = fastest(times, [&] {
      return runVelhost({velhost, "save", "--addon", addon, "--model", model, "--type", "2", "--no-dialog", "--out",
                         options});
    });
    if (!load.ok || !nativeSave.ok || !legacySave.ok) {
      std::fprintf(stderr, "bench_legacy_export: a run failed (load %d, native %d, legacy %d)\n", load.ok,
                   nativeSave.ok, legacySave.ok);
      return 1;
    }
    const double nativeMb = fileMb(native), legacyMb = fileMb(options) + fileMb(database);
    line(polygons, "load", load.seconds, 0, load.peakMb);
    line(polygons, "native", nativeSave.seconds - load.seconds, nativeMb, nativeSave.peakMb);
    line(polygons, "legacy", legacySave.seconds - load.seconds, legacyMb, legacySave.peakMb);
    std::printf("%-10d legacy / native seconds: %.2f; peak of the legacy save over the load: %+.1f MB\n", polygons,
                (legacySave.seconds - load.seconds) / (nativeSave.seconds - load.seconds),
                legacySave.peakMb - load.peakMb);
    std::remove(model.c_str());
    std::remove(native.c_str());
    std::remove(options.c_str());
    std::remove(database.c_str());
  }
  return 0;
}
