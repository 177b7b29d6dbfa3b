// Reading a legacy scene (an options file and its geometry database of
// 1,000,000 points and 1,000,000 four-vertex polygons) through a file stream,
// against the baseline of reading the same model from a native document in
// the same run. Prints both throughputs and the legacy / native time ratio.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "COrvR.h"

using namespace TdOrv;

namespace {

// Writes one model to disk in both formats and times reading each back. writeScene generates the
// legacy pair of files, reads it through the library and saves the result as the native document,
// so it must finish before either benchmark runs. Both benchmarks go through readOnce, which
// leaves the time of its latest run in a global; main divides the two and then deletes the files.
constexpr int kCount = 1000000;

// A file stream that serves secondary files from its own folder.
class FileStream : public COrvStream {
public:
  // The file name is built from the member mFolder, not from the parameter, which has been moved
  // from by then. mFolder must therefore stay declared before mFile. The buffer is set right after
  // opening because setvbuf has to come before any other operation on the file.
  FileStream(std::string folder, const std::string& name, const char* mode)
      : mFolder(std::move(folder)), mFile(std::fopen((mFolder + "/" + name).c_str(), mode)) {
    if (mFile) std::setvbuf(mFile, nullptr, _IOFBF, 1 << 16);
  }
  ~FileStream() override {
    if (mFile) std::fclose(mFile);
  }
  bool ok() const { return mFile != nullptr; }
  bool getName(char*, int) override { return false; }
  // Opens the name inside this stream's own folder and returns null if that fails. The new stream
  // is on the heap and ends with release().
  COrvStream* openSecondary(const char* name, int forWriting) override {
    FileStream* stream = new FileStream(mFolder, name, forWriting ? "wb" : "rb");
    if (stream->ok()) return stream;
    delete stream;
    return nullptr;
  }
  // Only for streams made with new, such as those from openSecondary. The local streams in
  // writeScene and readOnce are destroyed by their scope and must not be released.
  void release() override { delete this; }
  void setFileType(int, int) override {}
  // A count below size means the end of the file or an error; at the end it is 0.
  int read(void* buffer, int size) override { return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), mFile)); }
  void write(const void* data, int size) override { std::fwrite(data, 1, static_cast<size_t>(size), mFile); }
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  std::string mFolder;
  FILE* mFile;
};

std::string gFolder;
// Seconds of the latest run of each kind. They stay 0 if the benchmark did not run.
double gLegacySeconds = 0, gNativeSeconds = 0;

void writeScene() {
  char pattern[] = "/tmp/bench_legacy.XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  gFolder = pattern;
  FILE* options = std::fopen((gFolder + "/scene.opt").c_str(), "wb");
  // The options name the database by a Windows path, while the file lies in gFolder. The read
  // works only if openSecondary is handed the plain name scene.db.
  std::fputs("opt db version 4 0\n-dbfile \"C:\\Scenes\\scene.db\"\n-raytracing\n", options);
  std::fclose(options);
  FILE* db = std::fopen((gFolder + "/scene.db").c_str(), "wb");
  std::fputs("# Number of property :\n1\n##-P 0 1.0 1.0\n##-S \"C:\\s.shd\"\n#\"Grey\"\n"
             "e 127 127 127 0 0 0 0 0 0 0 0 0 6.0 1.0\n",
             db);
  std::fprintf(db, "%d\n", kCount);
  // Point 1500, for example, is written as 750.000 625.000 1.500.
  for (int i = 0; i < kCount; ++i) std::fprintf(db, "%.3f %.3f %.3f\n", i * 0.5, (i % 1000) * 1.25, i * 0.001);
  std::fprintf(db, "0\n%d\n", kCount);
  for (int i = 0; i < kCount; ++i)
    std::fprintf(db, "p 0 4 %d %d %d %d\n", i, (i + 1) % kCount, (i + 2) % kCount, (i + 3) % kCount);
  std::fputs("0\n", db);
  std::fclose(db);

  // The native document of the same model, written from the legacy read.
  COrvMgr* doc = COrvMgr::createDocument();
  FileStream in(gFolder, "scene.opt", "rb");
  if (doc->read(&in) != 0) std::abort();
  // The file is complete only when this stream is destroyed at the end of the function, as closing
  // it flushes the buffer. The benchmarks open it after that.
  FileStream out(gFolder, "scene.orv", "wb");
  if (doc->write(&out) != 0) std::abort();
  doc->release();
}

void readOnce(const char* name, benchmark::State& state, double* seconds) {
  // The clock covers creating the document, opening the file, reading, checking the counts and
  // releasing the document.
  auto start = std::chrono::steady_clock::now();
  COrvMgr* doc = COrvMgr::createDocument();
  FileStream stream(gFolder, name, "rb");
  if (doc->read(&stream) != 0) state.SkipWithError("read failed");
  // Guards against a read that reports success but loses geometry, which would make its time
  // meaningless.
  if (doc->getPoints()->getNbObjects() != kCount || doc->getPolygons()->getNbObjects() != kCount)
    state.SkipWithError("wrong counts");
  doc->release();
  *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LegacyRead(benchmark::State& state) {
  for (auto _ : state) readOnce("scene.opt", state, &gLegacySeconds);
  // Points and polygons both count, so one iteration is 2,000,000 items.
  state.SetItemsProcessed(state.iterations() * 2LL * kCount);
}

void BM_NativeRead(benchmark::State& state) {
  for (auto _ : state) readOnce("scene.orv", state, &gNativeSeconds);
  state.SetItemsProcessed(state.iterations() * 2LL * kCount);
}

BENCHMARK(BM_LegacyRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NativeRead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  writeScene();
  benchmark::RunSpecifiedBenchmarks();
  // Avoids dividing by zero when a filter left out the native benchmark.
  if (gNativeSeconds > 0)
    std::printf("legacy / native read time: %.2f (last runs: %.3f s / %.3f s)\n", gLegacySeconds / gNativeSeconds,
                gLegacySeconds, gNativeSeconds);
  // The files go first because rmdir removes only an empty folder.
  for (const char* name : {"scene.opt", "scene.db", "scene.orv"}) std::remove((gFolder + "/" + name).c_str());
  rmdir(gFolder.c_str());
  benchmark::Shutdown();
  return 0;
}
