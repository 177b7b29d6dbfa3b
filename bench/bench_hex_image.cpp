// Hexadecimal image codec: encode and decode a 4096 x 4096 rendering-like
// picture (flat sky, smooth ground, noisy foliage, flat objects), against a
// memcpy of the same pixel bytes as the ceiling. Throughputs count pixel bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "XCXMLImage.h"

namespace {

// Times a picture's trip through the image codec beside a plain memory copy. One synthetic picture
// is made on first use and shared by the runs; one encoded text is made from it, also once, for
// the decode run to read and for the size figures. In-memory streams stand between the codec and
// the buffers, so no disk time is counted. Each run reports its bytes to the library, the reporter
// collects the resulting rates, and main prints the ratios after the last run.
constexpr unsigned int kSize = 4096;
constexpr std::size_t kPixelBytes = std::size_t(kSize) * kSize * 4;

// The seed is fixed and advances for every pixel, used or not, so each run of the program times
// the same picture. The branches are tried in order: sky takes rows 0 to 1637 (4096 * 2 / 5 in
// integers) before the others are looked at.
std::vector<unsigned int> MakeRendering() {
  std::vector<unsigned int> pixels(std::size_t(kSize) * kSize);
  std::uint32_t seed = 2024;
  for (unsigned int y = 0; y < kSize; ++y)
    for (unsigned int x = 0; x < kSize; ++x) {
      unsigned int& p = pixels[x + std::size_t(y) * kSize];
      seed = seed * 1664525u + 1013904223u;
      if (y < kSize * 2 / 5) {
        // Row 0 gives 0xFF6080E0; row 1600 adds 1600 / 64 = 25 and gives 0xFF6099E0.
        p = 0xFF000000 | (0x6080u + y / 64) << 8 | 0xE0;  // sky: bands of equal rows
      } else if (x > kSize / 8 && x < kSize / 3 && y < kSize * 4 / 5) {
        p = 0xFF000000 | (seed >> 8);  // foliage: noise
      } else if (x > kSize / 2 && x < kSize * 7 / 8 && y > kSize / 2) {
        // At x = 2100, y = 2100 the sum 4 + 4 is even and the pixel dark; at x = 2560 it is 5 + 4
        // and light.
        p = (x / 512 + y / 512) % 2 ? 0xFFC0C0C0 : 0xFF404040;  // facades: flat
      } else {
        // ground: a gradient in steps of 16 pixels with sparse grain
        p = 0xFF000000 | ((x / 16) & 0xFF) << 8 | ((seed >> 24) < 16 ? seed >> 28 : 0);
      }
    }
  return pixels;
}

const std::vector<unsigned int>& Rendering() {
  static const std::vector<unsigned int> pixels = MakeRendering();
  return pixels;
}

class BufferSink final : public Tandrel::XIImageWriteStream {
public:
  explicit BufferSink(std::size_t capacity) : mBytes(capacity) {}
  std::size_t Write(const char* bytes, std::size_t length) override {
    // mUsed never exceeds the buffer size, so the subtraction cannot wrap. A piece that does not
    // fit is refused whole with 0, not cut.
    if (length > mBytes.size() - mUsed) return 0;
    std::memcpy(mBytes.data() + mUsed, bytes, length);
    mUsed += length;
    return length;
  }
  // Keeps the buffer, so the sink allocates nothing inside the timed loop.
  void Reset() { mUsed = 0; }
  std::string Text() const { return std::string(mBytes.data(), mUsed); }

private:
  std::vector<char> mBytes;
  std::size_t mUsed = 0;
};

class BufferSource final : public Tandrel::XIImageReadStream {
public:
  explicit BufferSource(const std::string& text) : mText(text) {}
  std::size_t Read(char* buffer, std::size_t length) override {
    const std::size_t count = std::min(length, mText.size() - mPosition);
    std::memcpy(buffer, mText.data() + mPosition, count);
    mPosition += count;
    return count;
  }

private:
  // Only a reference: the text must outlive the source.
  const std::string& mText;
  std::size_t mPosition = 0;
};

const std::string& EncodedText() {
  static const std::string text = [] {
    Tandrel::XCXMLImage image(kSize, kSize, Rendering().data());
    BufferSink sink(kPixelBytes * 3);
    image.Encode(sink);
    return sink.Text();
  }();
  return text;
}

void BM_Encode(benchmark::State& state) {
  Tandrel::XCXMLImage image(kSize, kSize, Rendering().data());
  BufferSink sink(kPixelBytes * 3);
  for (auto _ : state) {
    sink.Reset();
    image.Encode(sink);
    benchmark::ClobberMemory();
  }
  // Counts pixel bytes, not text bytes, so that the rate can be divided by the memcpy rate.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
  state.counters["text_MB"] = double(EncodedText().size()) / 1e6;
}

void BM_Decode(benchmark::State& state) {
  // Fetched before the loop, so that building the text is not timed.
  const std::string& text = EncodedText();
  Tandrel::XCXMLImage image;
  for (auto _ : state) {
    // A source has no rewind, so each pass needs a new one.
    BufferSource source(text);
    image.Decode(source);
    benchmark::DoNotOptimize(image.GetData());
  }
  if (image.GetWidth() != kSize) state.SkipWithError("decode failed");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
}

void BM_MemcpyBaseline(benchmark::State& state) {
  const std::vector<unsigned int>& pixels = Rendering();
  std::vector<unsigned int> copy(pixels.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), pixels.data(), kPixelBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
}

BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each throughput beside the baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto found = run.counters.find("bytes_per_second");
      // Aggregate rows such as means are skipped. With repetitions, the last one overwrites the
      // earlier rates.
      if (run.run_type == Run::RT_Iteration && found != run.counters.end())
        mRates[run.run_name.function_name] = found->second.value;
    }
  }
  void PrintRatios() const {
    auto base = mRates.find("BM_MemcpyBaseline");
    // A filter may have left the baseline out; then there is nothing to divide by.
    if (base == mRates.end() || base->second <= 0) return;
    std::printf("\n%-12s %12s %12s %8s\n", "codec", "MB/s", "memcpy MB/s", "ratio");
    for (const char* name : {"BM_Encode", "BM_Decode"}) {
      auto rate = mRates.find(name);
      if (rate == mRates.end()) continue;
      std::printf("%-12s %12.1f %12.1f %8.3f\n", name + 3, rate->second / 1e6, base->second / 1e6,
                  rate->second / base->second);
    }
    // If neither codec benchmark ran, the text is first encoded here.
    std::printf("encoded text: %zu bytes for %zu pixel bytes\n", EncodedText().size(), kPixelBytes);
  }

private:
  std::map<std::string, double> mRates;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
