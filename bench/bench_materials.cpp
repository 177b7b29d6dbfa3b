// Materials in native documents: a document of 10,000 materials, each with
// a chess node over a mapping node (over a leaf) and a leaf, written and read
// through a memory stream (materials/s), against the bare parse of the same
// bytes into the XML toolkit's tree (the baseline). The last line gives the
// read's cost as a multiple of the bare parse: the schema's own share.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "COrvR.h"
#include "CXMLTreeReader.h"
#include "XCXMLTree.h"

using namespace TdOrv;

namespace {

// Used both to build the document and to check it: BM_ReadMaterials rejects a document that does
// not come back with exactly this many properties, and the benchmarks report this many items per
// iteration.
constexpr int kMaterials = 10000;

// Works in one of two modes. Made without arguments it collects what is written in mBytes; made
// with a source it reads from that string, which it only points to, so the string must outlive it.
// read() needs the second mode, since it follows mSource without a test. release() does nothing
// because the instances live on the stack.
class CMemoryStream : public COrvStream {
public:
  CMemoryStream() = default;
  explicit CMemoryStream(const std::string* source) : mSource(source) {}
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override {}
  void setFileType(int, int) override {}
  // Gives fewer bytes than asked at the end of the source and 0 after it. The position must stay
  // within the source, since the subtraction is unsigned.
  int read(void* buffer, int size) override {
    const std::size_t count = std::min(mSource->size() - mPosition, static_cast<std::size_t>(size));
    std::memcpy(buffer, mSource->data() + mPosition, count);
    mPosition += count;
    return static_cast<int>(count);
  }
  void write(const void* data, int size) override { mBytes.append(static_cast<const char*>(data), size); }
  // When writing, the position is the number of bytes collected, as write() can only append;
  // setPosition() moves only the place read from.
  int getPosition() override { return static_cast<int>(mSource ? mPosition : mBytes.size()); }
  void setPosition(int position) override { mPosition = static_cast<std::size_t>(position); }
  std::string mBytes;

private:
  const std::string* mSource = nullptr;
  std::size_t mPosition = 0;
};

// Gives the XML toolkit the same bytes that CMemoryStream gives the document reader. It holds a
// reference, so the text must outlive the stream; the static string of documentBytes() does.
class CTextStream : public TandrelXML::CXMLReadStream {
public:
  explicit CTextStream(const std::string& text) : mText(text) {}
  int Read(void* buffer, int length) override {
    const std::size_t count = std::min(mText.size() - mPosition, static_cast<std::size_t>(length));
    std::memcpy(buffer, mText.data() + mPosition, count);
    mPosition += count;
    return static_cast<int>(count);
  }

private:
  const std::string& mText;
  std::size_t mPosition = 0;
};

// Builds the document in memory; the caller has to release it. Each shader gets a chess node with
// two children, a mapping node holding the coloured leaf and a second leaf left as created.
COrvMgr* materialsDocument() {
  COrvMgr* doc = COrvMgr::createDocument(nullptr);
  TOrvObjectMgr<COrvProperty>* materials = doc->getProperties();
  for (int i = 0; i < kMaterials; ++i) {
    COrvProperty* material = materials->newOrvObject(-1);
    char name[32];
    std::snprintf(name, sizeof name, "Material %d", i);
    material->setName(name);
    COrvTCE* shader = material->getTCE();
    TOrvRef<ITCENode> chess = shader->createNode(eChessNode);
    TOrvRef<ITCENode> mapping = shader->createNode(eMappingNode);
    TOrvRef<ITCENode> leaf = shader->createNode(eLeafNode);
    TOrvRef<ITCENode> second = shader->createNode(eLeafNode);
    mapping->asMappingNode()->setURL("file:///textures/brick.jpg", 1);
    // The cast keeps the low eight bits, so the first component repeats every 256 materials:
    // material 300 gets 44.
    leaf->asLeafNode()->setDiffuse(COrvColor(static_cast<std::uint8_t>(i), 128, 64));
    mapping->addChild(leaf.get());
    chess->addChild(mapping.get());
    chess->addChild(second.get());
    shader->getRootNode()->getTCENode()->addChild(chess.get());
  }
  return doc;
}

// The bytes are made once, on the first call, and shared by later calls. Callers fetch them
// outside their timed loops, so building and writing this document is not measured.
const std::string& documentBytes() {
  static const std::string bytes = [] {
    COrvMgr* doc = materialsDocument();
    CMemoryStream out;
    doc->write(&out);
    doc->release();
    return out.mBytes;
  }();
  return bytes;
}

void BM_WriteMaterials(benchmark::State& state) {
  // One document serves all iterations, so only the write is timed. The stream is new each time,
  // which puts the growth of its string into the measured time.
  COrvMgr* doc = materialsDocument();
  for (auto _ : state) {
    CMemoryStream out;
    if (doc->write(&out) != 0) state.SkipWithError("write failed");
    benchmark::DoNotOptimize(out.mBytes.data());
  }
  doc->release();
  state.SetItemsProcessed(state.iterations() * kMaterials);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(documentBytes().size()));
}

void BM_ReadMaterials(benchmark::State& state) {
  const std::string& bytes = documentBytes();
  for (auto _ : state) {
    // Creating the empty document is part of the measured time; releasing it is not, just as
    // BM_BareTreeParse leaves out freeing its tree. The ratio of the two thus compares building
    // with building.
    COrvMgr* doc = COrvMgr::createDocument(nullptr);
    CMemoryStream in(&bytes);
    if (doc->read(&in) != 0 || doc->getProperties()->getNbObjects() != kMaterials) state.SkipWithError("read failed");
    state.PauseTiming();
    doc->release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMaterials);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// Baseline: the same bytes into the bare XML tree.
void BM_BareTreeParse(benchmark::State& state) {
  const std::string& bytes = documentBytes();
  for (auto _ : state) {
    CTextStream in(bytes);
    TandrelXML::CXMLTreeReader reader(nullptr);
    std::unique_ptr<TandrelXML::XCXMLTree> tree(reader.Read(&in));
    benchmark::DoNotOptimize(tree.get());
    state.PauseTiming();
    // The tree is freed here by hand because at the end of the loop body the timer would be
    // running again.
    tree.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMaterials);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(BM_WriteMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMaterials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTreeParse)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of each benchmark for the ratio line: the
// median when repetitions are asked for, else the last run.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
  // Results are stored under the bare function name, so a median replaces the value of the single
  // runs when it is reported after them. Other aggregates, such as the mean or the deviation, are
  // passed over, since they would overwrite it with something else.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Guards the division below.
      if (run.iterations <= 0) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median)
        seconds[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A benchmark that was filtered out has no entry, and the lookup then yields 0. The ratio line
  // is therefore printed only when both ran: 30 ms against 20 ms gives 1.50x.
  const double read = reporter.seconds["BM_ReadMaterials"];
  const double parse = reporter.seconds["BM_BareTreeParse"];
  if (read > 0 && parse > 0)
    std::printf("document %.1f MB; read / bare tree parse = %.2fx (aim: at most 1.5x)\n",
                documentBytes().size() / 1e6, read / parse);
  benchmark::Shutdown();
  return 0;
}
