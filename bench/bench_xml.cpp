// XML toolkit throughput: parsing a generated document of some 32 MB
// (elements, attributes, text and CDATA data blocks) with the toolkit's tree
// reader and event parser against libxml2 and pugixml building their trees,
// and writing the toolkit tree against a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <pugixml.hpp>

#include "CXMLTreeReader.h"
#include "XmlBenchDocument.h"

using namespace TandrelXML;

namespace {

// Holds a reference to the text, so the string must outlive the stream. There is no rewind, so
// every parse needs a new stream.
class CMemoryReadStream : public CXMLReadStream {
public:
  explicit CMemoryReadStream(const std::string& text) : mText(text) {}
  int Read(void* buffer, int length) override {
    // Clamping to what is left makes the last read short and further reads 0: 2500 bytes asked for
    // in 1024s come as 1024, 1024, 452. Callers here take a short count as the end.
    size_t count = std::min(mText.size() - mPos, static_cast<size_t>(length));
    std::memcpy(buffer, mText.data() + mPos, count);
    mPos += count;
    return static_cast<int>(count);
  }

private:
  const std::string& mText;
  size_t mPos = 0;
};

// Appends to a buffer whose room is kept between runs.
class CMemoryWriteStream : public XIXMLWriteStream {
public:
  int Write(const void* bytes, int length) override {
    mText.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
    return length;
  }
  std::string mText;
};

// Owns its copy of one block's content, so the tree can be written again after the stream it was
// read from is gone.
class CBlockProvider : public XIXMLData::IXMLCData {
public:
  explicit CBlockProvider(std::string content) : mContent(std::move(content)) {}
  bool Write(XIXMLWriteStream* stream, int) override {
    // Data blocks are written in pieces, as the library's providers do.
    for (size_t at = 0; at < mContent.size(); at += 2048) {
      // Only the last piece may be shorter: 5000 bytes go out as 2048, 2048 and 904, and empty
      // content makes no call at all.
      int length = static_cast<int>(std::min<size_t>(2048, mContent.size() - at));
      stream->Write(mContent.data() + at, length);
    }
    return true;
  }
  IXMLCData* Clone() override { return new CBlockProvider(mContent); }
  // Frees the object itself, so instances must come from new, as they do in Clone() and
  // ReadCData().
  void Delete() override { delete this; }

private:
  std::string mContent;
};

// Streams every section through a 1024-byte buffer, as the data-block
// readers do; keeps the content only when asked to.
class CBlockReader : public IXMLCDataReader {
public:
  explicit CBlockReader(bool keep) : mKeep(keep) {}
  bool ReadCData(XIXMLElement* element, CXMLReadStream* stream) override {
    std::string content;
    char buffer[1024];
    int count;
    do {
      // A short count ends the loop, so a section of exactly 2048 bytes takes three reads: 1024,
      // 1024 and 0.
      count = stream->Read(buffer, sizeof buffer);
      if (mKeep) content.append(buffer, static_cast<size_t>(count));
      mBytes += static_cast<size_t>(count);
    } while (count == static_cast<int>(sizeof buffer));
    // Without mKeep the section is still read to its end, but the element gets no data from it.
    if (mKeep) element->AddData(new CBlockProvider(std::move(content)));
    return true;
  }
  bool mKeep;
  size_t mBytes = 0;
};

// Counts callbacks and builds nothing, so its benchmark measures parsing without the cost of a
// tree.
class CCountingParser : public CXMLParser {
public:
  size_t mEvents = 0;

protected:
  // The counter's address merely serves as the element's handle; OnEndElement() ignores what it is
  // given.
  void* OnStartElement(const char*) override { return &++mEvents; }
  void OnAttribute(const char*, const char*) override { ++mEvents; }
  void OnText(const char*) override { ++mEvents; }
  void OnCData(CXMLReadStream* stream) override {
    char buffer[1024];
    // Drains the section until a short read, so a block of any size costs its full reading but
    // counts as one event.
    while (stream->Read(buffer, sizeof buffer) == static_cast<int>(sizeof buffer)) {
    }
    ++mEvents;
  }
  void OnEndElement(void*) override { ++mEvents; }
};

const std::string& Document() { return XmlBenchDocument(); }

// Call this after the timing loop, when the iteration count is final. Using the same document size
// for each benchmark keeps their rates comparable.
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Document().size()));
}

void BM_Parse_TandrelTreeReader(benchmark::State& state) {
  const std::string& doc = Document();
  CBlockReader blocks(false);
  for (auto _ : state) {
    // Reader, stream and tree live for one iteration, so freeing the tree is timed too, as it is
    // for libxml2 and pugixml below. The tree goes first, being declared last.
    CXMLTreeReader reader(&blocks);
    CMemoryReadStream stream(doc);
    std::unique_ptr<XCXMLTree> tree(reader.Read(&stream));
    benchmark::DoNotOptimize(tree.get());
  }
  SetBytes(state);
}

void BM_Parse_TandrelEventParser(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    CCountingParser parser;
    CMemoryReadStream stream(doc);
    parser.Parse(&stream);
    benchmark::DoNotOptimize(parser.mEvents);
  }
  SetBytes(state);
}

void BM_Parse_libxml2(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    // XML_PARSE_HUGE lifts libxml2's built-in size limits, and XML_PARSE_NONET rules out network
    // access. A null result may still go to xmlFreeDoc, which accepts it.
    xmlDocPtr tree = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "bench.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_HUGE);
    if (!tree) state.SkipWithError("libxml2 failed");
    benchmark::DoNotOptimize(tree);
    xmlFreeDoc(tree);
  }
  SetBytes(state);
}

void BM_Parse_pugixml(benchmark::State& state) {
  const std::string& doc = Document();
  for (auto _ : state) {
    pugi::xml_document tree;
    // load_buffer parses a private copy, so the shared document stays unchanged for the other
    // benchmarks and the copying is part of the time.
    pugi::xml_parse_result result = tree.load_buffer(doc.data(), doc.size());
    if (!result) state.SkipWithError("pugixml failed");
    benchmark::DoNotOptimize(tree.first_child());
  }
  SetBytes(state);
}

void BM_Write_TandrelWriter(benchmark::State& state) {
  const std::string& doc = Document();
  // Blocks must be kept here, or the written text would lack the CDATA content and fail the
  // comparison at the end.
  CBlockReader blocks(true);
  CXMLTreeReader reader(&blocks);
  CMemoryReadStream in(doc);
  std::unique_ptr<XCXMLTree> tree(reader.Read(&in));
  CMemoryWriteStream out;
  // Room for the whole document is set aside first, so that growing the string is not timed.
  out.mText.reserve(doc.size());
  for (auto _ : state) {
    out.mText.clear();
    tree->GetRoot()->Write(&out);
    benchmark::DoNotOptimize(out.mText.data());
  }
  // Checks the last iteration's output byte for byte, outside the timing.
  if (out.mText != doc) state.SkipWithError("the writer did not reproduce the document");
  SetBytes(state);
}

void BM_Write_memcpy(benchmark::State& state) {
  const std::string& doc = Document();
  std::vector<char> target(doc.size());
  for (auto _ : state) {
    std::memcpy(target.data(), doc.data(), doc.size());
    benchmark::DoNotOptimize(target.data());
    // Makes the copied bytes count as observed, so the compiler cannot drop the repeated copies.
    benchmark::ClobberMemory();
  }
  SetBytes(state);
}

// The function names double as keys in CRatioReporter::Finalize(); renaming one here without
// changing it there makes its ratio line vanish.
BENCHMARK(BM_Parse_TandrelTreeReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_TandrelEventParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_libxml2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_TandrelWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write_memcpy)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each throughput in MB/s and the ratios
// against the baselines.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Leaves out failed runs and aggregates such as mean or median; the zero test protects the
      // division below.
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      // The accumulated time covers all iterations: 2 s over 20 iterations is 0.1 s each, which
      // for 32 MB gives 320 MB/s. A later run of the same name replaces the earlier figure.
      double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      mMBs[run.benchmark_name()] = static_cast<double>(Document().size()) / seconds / 1e6;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nDocument: %.1f MB\n", static_cast<double>(Document().size()) / 1e6);
    for (const auto& entry : mMBs) std::printf("%-32s %9.1f MB/s\n", entry.first.c_str(), entry.second);
    Ratio("BM_Parse_TandrelTreeReader", "BM_Parse_libxml2");
    Ratio("BM_Parse_TandrelTreeReader", "BM_Parse_pugixml");
    Ratio("BM_Parse_TandrelEventParser", "BM_Parse_libxml2");
    Ratio("BM_Parse_TandrelEventParser", "BM_Parse_pugixml");
    Ratio("BM_Write_TandrelWriter", "BM_Write_memcpy");
  }

private:
  // Above 1 the toolkit is faster than the baseline. Prints nothing if either side has no figure,
  // for instance when a filter left it out.
  void Ratio(const std::string& ours, const std::string& baseline) {
    auto a = mMBs.find(ours);
    auto b = mMBs.find(baseline);
    if (a == mMBs.end() || b == mMBs.end()) return;
    std::printf("ratio %s / %s = %.3f\n", ours.c_str(), baseline.c_str(), a->second / b->second);
  }
  std::map<std::string, double> mMBs;
};

} // namespace

// Written out instead of using BENCHMARK_MAIN because the custom reporter has to be passed in.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Releases libxml2's global state, so it must come after the last parse.
  xmlCleanupParser();
  return 0;
}
