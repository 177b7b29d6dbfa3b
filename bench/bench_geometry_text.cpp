// Geometry text of the "Points" and "Polygons" data blocks: 1,000,000 points
// and 1,000,000 four-vertex polygons written to memory with the library's
// writer and read back with the data-block number reader, against snprintf /
// strtod and std::to_chars / std::from_chars on the same values in one run.
// Throughputs count text bytes and items (points plus polygons).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CGeometryDBIO.h"
#include "CNumberReader.h"
#include "COrvExtStorage.h"
#include "COrvStream.h"
#include "CWriter.h"
#include "IDocument.h"

namespace {

// The benchmarks share one generated model, built on first use by Source(), and its text from
// OurBlock() and OurText(). Each benchmark fetches that text before its timed loop, so generation
// is never measured. The writing side runs the library's writer and two baselines over the same
// model, the baselines through WriteLayout. The reading side parses the same text, either into a
// model, into flat arrays or into a plain sum. RatioReporter collects the rates while the
// benchmarks run, and main prints the ratios once all have finished.
constexpr int kPoints = 1000000;
constexpr int kPolygons = 1000000;
constexpr int kItems = kPoints + kPolygons;

// A document that stays silent: no feedback, current axes, no storage.
class QuietDocument final : public TdOrv::IDocument {
public:
  TdOrv::COrvMgr* mgr() override { return nullptr; }
  void message(const char*) override {}
  void reportException(const char*, const std::exception&) override {}
  void reportUnknown(const char*) override {}
  void progress(int, int) override {}
  void convertRead(TdOrv::COrvVector*) override {}
  void convertLegacy(TdOrv::COrvVector*) override {}
  bool legacyAxes() const override { return false; }
  bool readingLegacyData() const override { return false; }
  // Hands out the address of a member, so the pointer is good only as long as this document lives.
  const int* languageValue() const override { return &mLanguage; }
  TdOrv::COrvExtStorage* extStorage() override { return nullptr; }
  // Matches the property indices 0 to 7 that Source() gives the polygons, and the count set in
  // Model::place().
  int materialCount() override { return 8; }
  // An empty place: the benchmarks pass their geometry to CGeometryDBIO themselves, through
  // Model::place() or a place filled by hand.
  TdOrv::CGeometryPlace geometry() override { return TdOrv::CGeometryPlace(); }

private:
  int mLanguage = 0x656E;
};

// Bytes in memory, written by appending and read in chunks.
class TextStream final : public TdOrv::COrvStream {
public:
  TextStream() = default;
  explicit TextStream(const std::string* source) : mSource(source) {}
  bool getName(char*, int) override { return false; }
  TdOrv::COrvStream* openSecondary(const char*, int) override { return nullptr; }
  // Does nothing because these streams are local variables, which their scope destroys.
  void release() override {}
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    // Hands out at most what is left: with 100 bytes remaining and a request for 64, two calls
    // return 64 and 36, and the next returns 0 for the end. The remainder is an unsigned
    // difference, so the position must not pass the end of the source.
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), mSource->size() - mPosition);
    std::memcpy(buffer, mSource->data() + mPosition, n);
    mPosition += n;
    return static_cast<int>(n);
  }
  // Appends at the end of text whatever the position is, and does not move the position, which
  // belongs to reading.
  void write(const void* data, int size) override { text.append(static_cast<const char*>(data), static_cast<std::size_t>(size)); }
  int getPosition() override { return static_cast<int>(mPosition); }
  void setPosition(int position) override { mPosition = static_cast<std::size_t>(position); }
  std::string text;

private:
  const std::string* mSource = nullptr;
  std::size_t mPosition = 0;
};

// The member order matters: both lists are constructed with the address of document, so it has to
// come first, and it is then also destroyed last.
struct Model {
  Model() : points(&document, 1024), polygons(&document, 1024) {}
  QuietDocument document;
  TdOrv::CPointList points;
  TdOrv::CPolygonList polygons;
  // The place holds plain pointers into this model, so it must not be used after the model is
  // gone.
  TdOrv::CGeometryPlace place() {
    TdOrv::CGeometryPlace p;
    p.document = &document;
    p.points = &points;
    p.polygons = &polygons;
    p.materialCount = 8;
    return p;
  }
};

// Building-like coordinates with millimetre precision, random corners.
Model& Source() {
  // Built once on the first call and kept until the process ends, so the addresses stored in the
  // lists and places stay good.
  static Model* model = [] {
    Model* m = new Model;
    std::uint32_t seed = 7;
    // A linear congruential generator that wraps modulo 2^32. The fixed seed gives the same model
    // in every run, so results can be compared between runs. Adding, removing or reordering a draw
    // changes all the values after it.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    m->points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      TdOrv::COrvVector* p = m->points.append();
      // The draw is a whole number of millimetres: 23456 becomes 23.456 - 100.0 = -76.544. x and y
      // span -100.000 to 99.999, and z spans 0 to 29.999.
      p->x = static_cast<int>(next() % 200000) / 1000.0 - 100.0;
      p->y = static_cast<int>(next() % 200000) / 1000.0 - 100.0;
      p->z = static_cast<int>(next() % 30000) / 1000.0;
    }
    m->polygons.reserve(kPolygons);
    for (int i = 0; i < kPolygons; ++i) {
      TdOrv::CPolygon* polygon = m->polygons.append();
      polygon->setSmoothed(next() % 4 == 0);
      polygon->setPropertyIndex(static_cast<int>(next() % 8));
      // The remainder keeps each index within 0 to kPoints - 1, so every corner refers to an
      // existing point. The same point may occur twice in a polygon.
      for (int k = 0; k < 4; ++k) polygon->vertices().append()->point = static_cast<int>(next() % kPoints);
    }
    return m;
  }();
  return *model;
}

// The points block and the polygons block, as a document holds them.
const std::string& OurBlock(bool polygons) {
  static const std::array<std::string, 2> blocks = [] {
    Model& m = Source();
    TextStream points, polygons;
    TdOrv::CWriter pointsWriter(&points, &m.document), polygonsWriter(&polygons, &m.document);
    TdOrv::CGeometryDBIO io(m.place());
    io.writePoints(pointsWriter);
    io.writePolygons(polygonsWriter);
    return std::array<std::string, 2>{points.text, polygons.text};
  }();
  return blocks[polygons ? 1 : 0];
}

// Both blocks in one text, for the number readers.
const std::string& OurText() {
  // The points come first because BM_ReadNumbers and ReadLayout expect a point count, the points,
  // a polygon count and then the polygons.
  static const std::string text = OurBlock(false) + OurBlock(true);
  return text;
}

// bytes is the text size of one iteration. The baseline writers pass the size of their own output,
// which need not equal that of the library's text, while the item count is the same for all.
void Finish(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
  state.SetItemsProcessed(std::int64_t(state.iterations()) * kItems);
}

// --- writing ---------------------------------------------------------------

void BM_WriteOurs(benchmark::State& state) {
  Model& m = Source();
  TextStream out;
  // Reserving the full size up front, and clearing instead of replacing the string in each round,
  // keeps the growth of the buffer out of the measurement.
  out.text.reserve(OurText().size());
  for (auto _ : state) {
    out.text.clear();
    TdOrv::CWriter writer(&out, &m.document);
    TdOrv::CGeometryDBIO io(m.place());
    io.writePoints(writer);
    io.writePolygons(writer);
    benchmark::DoNotOptimize(out.text.data());
  }
  // Checks the text of the last round, outside the timed loop. One writer used for both blocks has
  // to give the same bytes as the two separate writers in OurBlock().
  if (out.text != OurText()) state.SkipWithError("output differs");
  Finish(state, OurText().size());
}

// The same layout with one formatting call per value.
template <class PutDouble, class PutInt>
std::size_t WriteLayout(char* out, PutDouble putDouble, PutInt putInt) {
  Model& m = Source();
  char* p = out;
  p = putInt(p, kPoints);
  *p++ = '\n';
  for (int i = 0; i < kPoints; ++i) {
    const TdOrv::COrvVector* v = m.points.getObject(i);
    p = putDouble(p, v->x);
    p = putDouble(p, v->y);
    p = putDouble(p, v->z);
    *p++ = '\n';
  }
  p = putInt(p, kPolygons);
  *p++ = '\n';
  for (int i = 0; i < kPolygons; ++i) {
    // Each polygon starts on a new line. A polygon that is not smoothed, with property 3 and
    // corners 10, 20, 30 and 40, becomes a line feed, "p", a tab and "3 4 10 20 30 40 ", where the
    // 4 is the corner count.
    TdOrv::CPolygon* polygon = m.polygons.getObject(i);
    *p++ = '\n';
    *p++ = polygon->getSmoothed() ? 'o' : 'p';
    *p++ = '\t';
    p = putInt(p, polygon->getPropertyIndex());
    int count = polygon->vertices().getNbObjects();
    p = putInt(p, count);
    for (int k = 0; k < count; ++k) p = putInt(p, polygon->vertices().data()[k].point);
  }
  *p++ = '\n';
  return static_cast<std::size_t>(p - out);
}

void BM_WriteSnprintf(benchmark::State& state) {
  // Three times the library's text leaves room for longer numbers. Calling OurText() here also
  // builds the model before the timing starts.
  std::vector<char> buffer(OurText().size() * 3);
  std::size_t size = 0;
  for (auto _ : state) {
    // snprintf returns the length without the terminating zero, so the next value overwrites that
    // zero. The %f format gives six decimals, so 23.456 is written as "23.456000 ".
    size = WriteLayout(
        buffer.data(), [](char* p, double v) { return p + std::snprintf(p, 64, "%f ", v); },
        [](char* p, int v) { return p + std::snprintf(p, 16, "%d ", v); });
    benchmark::DoNotOptimize(buffer.data());
  }
  Finish(state, size);
}

void BM_WriteToChars(benchmark::State& state) {
  std::vector<char> buffer(OurText().size() * 3);
  std::size_t size = 0;
  for (auto _ : state) {
    size = WriteLayout(
        buffer.data(),
        [](char* p, double v) {
          // Without a format, to_chars writes the shortest text that reads back as the same
          // double, so the number of digits varies from value to value. It adds no terminating
          // zero. The 64 limits this one number and is not the end of the buffer.
          p = std::to_chars(p, p + 64, v).ptr;
          *p++ = ' ';
          return p;
        },
        [](char* p, int v) {
          p = std::to_chars(p, p + 16, v).ptr;
          *p++ = ' ';
          return p;
        });
    benchmark::DoNotOptimize(buffer.data());
  }
  Finish(state, size);
}

// --- reading ---------------------------------------------------------------

// The whole read: numbers parsed and the points and polygons built.
void BM_ReadOurs(benchmark::State& state) {
  const std::string& text = OurText();
  for (auto _ : state) {
    // A new model in each round, so building the lists from nothing is part of the measured time.
    auto m = std::make_unique<Model>();
    TextStream points(&OurBlock(false)), polygons(&OurBlock(true));
    TdOrv::CNumberReader pointsReader(&m->document, &points), polygonsReader(&m->document, &polygons);
    TdOrv::CGeometryDBIO io(m->place());
    io.readPoints(pointsReader);
    io.readPolygons(polygonsReader);
    if (m->polygons.getNbObjects() != kPolygons) state.SkipWithError("read failed");
    state.PauseTiming();  // releasing the model is no part of reading
    m.reset();
    state.ResumeTiming();
  }
  Finish(state, text.size());
}

// An external storage keeping the geometry in flat arrays, kept between
// rounds so that only the reading is measured.
class FlatStorage final : public TdOrv::COrvExtStorage {
public:
  // clear() keeps the capacity, so after the first round the arrays normally need no new memory.
  // The test on count keeps a negative value from turning into a huge size in the cast.
  void beginPoints(TdOrv::COrvMgr*, int count) override {
    xyz.clear();
    if (count > 0) xyz.reserve(3 * static_cast<std::size_t>(count));
  }
  bool putPoint(TdOrv::COrvMgr*, const TdOrv::COrvVector* p, int) override {
    xyz.insert(xyz.end(), {p->x, p->y, p->z});
    return true;
  }
  void beginPolygons(TdOrv::COrvMgr*, int count) override {
    // All three arrays have to be emptied together. Left uncleared, firstVertex would reach
    // 2,000,000 entries in the second round and fail the check in BM_ReadStorage.
    firstVertex.clear();
    materials.clear();
    vertices.clear();
    if (count > 0) {
      firstVertex.reserve(static_cast<std::size_t>(count));
      materials.reserve(static_cast<std::size_t>(count));
      // Four corners per polygon is only an estimate for the reservation; polygons with more
      // corners make the vector grow.
      vertices.reserve(4 * static_cast<std::size_t>(count));
    }
  }
  bool putPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon* p, int) override {
    // Taken before the corners are added, so it is the index of this polygon's first corner. With
    // four corners each, the entries run 0, 4, 8. The corners of polygon i end where those of i +
    // 1 start, or at the end of vertices for the last one.
    firstVertex.push_back(static_cast<int>(vertices.size()));
    materials.push_back(p->getPropertyIndex());
    TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* list = p->getVertices();
    int n = list->getNbObjects();
    for (int v = 0; v < n; ++v) vertices.push_back(list->getOrvObject(v)->point);
    return true;
  }
  // The storage only receives geometry in this benchmark, so the reading half of the interface
  // reports that it holds nothing.
  int getPointCount(TdOrv::COrvMgr*) override { return 0; }
  bool getPoint(TdOrv::COrvMgr*, TdOrv::COrvVector*, int) override { return false; }
  int getPolygonCount(TdOrv::COrvMgr*) override { return 0; }
  bool getPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon*, int) override { return false; }
  std::vector<double> xyz;
  std::vector<int> firstVertex, materials, vertices;
};

// The read into an external storage, with the pieces of a document's
// geometry blocks.
void BM_ReadStorage(benchmark::State& state) {
  const std::string& text = OurText();
  FlatStorage storage;
  for (auto _ : state) {
    QuietDocument document;
    TextStream points(&OurBlock(false)), polygons(&OurBlock(true));
    TdOrv::CNumberReader pointsReader(&document, &points, 1 << 16), polygonsReader(&document, &polygons, 1 << 16);
    TdOrv::CGeometryPlace place;
    place.document = &document;
    // The place names the storage and leaves the point and polygon lists unset, so the result is
    // checked in the storage's own arrays.
    place.storage = &storage;
    TdOrv::CGeometryDBIO io(place);
    io.readPoints(pointsReader);
    io.readPolygons(polygonsReader);
    if (storage.firstVertex.size() != static_cast<std::size_t>(kPolygons)) state.SkipWithError("read failed");
  }
  Finish(state, text.size());
}

// The number reader alone, on the same values the baselines parse.
void BM_ReadNumbers(benchmark::State& state) {
  const std::string& text = OurText();
  for (auto _ : state) {
    TextStream in(&text);
    QuietDocument document;
    TdOrv::CNumberReader reader(&document, &in);
    // The sum uses every parsed value, and DoNotOptimize keeps the compiler from dropping the
    // work.
    double sum = 0;
    int points = reader.readInt();
    for (int i = 0; i < 3 * points; ++i) sum += reader.readDouble(nullptr);
    int polygons = reader.readInt();
    for (int i = 0; i < polygons; ++i) {
      // Consumes the kind character, "o" or "p", which has to be gone before the property index
      // can be read as a number.
      reader.nextNonBlank();
      sum += reader.readInt();
      // The corner count steers the loop and is not added to the sum, just as in ReadLayout. A
      // polygon with property 3 and corners 10, 20, 30 and 40 adds 103.
      int count = reader.readInt();
      for (int k = 0; k < count; ++k) sum += reader.readInt();
    }
    benchmark::DoNotOptimize(sum);
  }
  Finish(state, text.size());
}

// Has no end pointer: it stops at the terminating zero, which is not a blank, so the text must be
// zero-terminated.
inline const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
  return p;
}

template <class ParseDouble, class ParseInt>
double ReadLayout(const char* p, ParseDouble parseDouble, ParseInt parseInt) {
  double sum = 0;
  int value = 0;
  p = parseInt(p, value);
  int points = value;
  for (int i = 0; i < 3 * points; ++i) {
    double d;
    p = parseDouble(p, d);
    sum += d;
  }
  p = parseInt(p, value);
  int polygons = value;
  for (int i = 0; i < polygons; ++i) {
    // Steps over the line feed and then the one kind character. The tab after it is left for the
    // next parseInt to skip.
    p = SkipBlanks(p) + 1;  // the kind character
    p = parseInt(p, value);
    sum += value;
    p = parseInt(p, value);
    int count = value;
    for (int k = 0; k < count; ++k) {
      p = parseInt(p, value);
      sum += value;
    }
  }
  return sum;
}

void BM_ReadStrtod(benchmark::State& state) {
  const std::string& text = OurText();
  for (auto _ : state) {
    double sum = ReadLayout(
        text.c_str(),
        [](const char* p, double& d) {
          char* end;
          // strtod and strtol skip leading white space themselves, so no SkipBlanks call is needed
          // here.
          d = std::strtod(p, &end);
          return static_cast<const char*>(end);
        },
        [](const char* p, int& v) {
          char* end;
          v = static_cast<int>(std::strtol(p, &end, 10));
          return static_cast<const char*>(end);
        });
    benchmark::DoNotOptimize(sum);
  }
  Finish(state, text.size());
}

void BM_ReadFromChars(benchmark::State& state) {
  const std::string& text = OurText();
  const char* end = text.data() + text.size();
  for (auto _ : state) {
    double sum = ReadLayout(
        text.c_str(),
        [end](const char* p, double& d) {
          // from_chars does not skip white space. Without this call it would stop at the first
          // blank and return the same position, with d left unset.
          p = SkipBlanks(p);
          return std::from_chars(p, end, d).ptr;
        },
        [end](const char* p, int& v) {
          p = SkipBlanks(p);
          return std::from_chars(p, end, v).ptr;
        });
    benchmark::DoNotOptimize(sum);
  }
  Finish(state, text.size());
}

BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSnprintf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteToChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStorage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStrtod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromChars)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each of ours beside the two baselines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the median stands for the runs.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Keeps single runs and the median and drops the other aggregates, such as the mean and the
      // standard deviation. Each stored rate replaces the earlier one of the same benchmark, so a
      // median reported after its repetitions wins.
      if (run.run_type != Run::RT_Iteration && !median) continue;
      auto bytes = run.counters.find("bytes_per_second");
      auto items = run.counters.find("items_per_second");
      if (bytes != run.counters.end() && items != run.counters.end())
        mRates[run.run_name.function_name] = {bytes->second.value, items->second.value};
    }
  }
  void PrintRatios() const {
    std::printf("\n%-16s %10s %12s %14s %14s\n", "", "MB/s", "Mitems/s", "x snprintf/strtod", "x to/from_chars");
    // Each row names the benchmark shown, then its snprintf or strtod baseline, then its to_chars
    // or from_chars baseline. A baseline compared with itself prints 1.00.
    const char* rows[][3] = {{"BM_WriteOurs", "BM_WriteSnprintf", "BM_WriteToChars"},
                             {"BM_WriteSnprintf", "BM_WriteSnprintf", "BM_WriteToChars"},
                             {"BM_WriteToChars", "BM_WriteSnprintf", "BM_WriteToChars"},
                             {"BM_ReadOurs", "BM_ReadStrtod", "BM_ReadFromChars"},
                             {"BM_ReadStorage", "BM_ReadStrtod", "BM_ReadFromChars"},
                             {"BM_ReadNumbers", "BM_ReadStrtod", "BM_ReadFromChars"},
                             {"BM_ReadStrtod", "BM_ReadStrtod", "BM_ReadFromChars"},
                             {"BM_ReadFromChars", "BM_ReadStrtod", "BM_ReadFromChars"}};
    for (const auto& row : rows) {
      auto ours = mRates.find(row[0]), first = mRates.find(row[1]), second = mRates.find(row[2]);
      // A benchmark left out by a filter has no rate, so rows that need it are skipped.
      if (ours == mRates.end() || first == mRates.end() || second == mRates.end()) continue;
      // The ratios use items per second and not bytes, because the writers produce texts of
      // different lengths for the same items. 40 Mitems/s against 10 prints 4.00. Adding 3 to the
      // name drops the "BM_" prefix.
      std::printf("%-16s %10.1f %12.2f %14.2f %14.2f\n", row[0] + 3, ours->second.first / 1e6,
                  ours->second.second / 1e6, ours->second.second / first->second.second,
                  ours->second.second / second->second.second);
    }
    std::printf("text: %zu bytes for %d points and %d polygons\n", OurText().size(), kPoints, kPolygons);
  }

private:
  // Bytes per second first, items per second second, keyed by the benchmark's function name.
  std::map<std::string, std::pair<double, double>> mRates;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so whatever remains is an error. The model is built
  // only on first use, so stopping here costs nothing.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
