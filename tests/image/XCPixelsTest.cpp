/*
 * Checks a matrix of 32-bit pixels: copying, index checks, resizing, resampling and reference
 * counting. Pixel contents are compared through Values(). The lifetime tests use CountedPixels,
 * whose destructor raises a counter, and RecordingSink, which collects diagnostics while a
 * CScopedDiagnosticSink is in place. A new object starts with no references, so the first AddRef
 * answers 1.
 */
#include "XCPixels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Diagnostics.h"

using Tandrel::XCPixels;
using Tandrel::XIImage;

namespace {

class RecordingSink : public TdOrv::IDiagnosticSink {
public:
  // The text is copied into a string, so a report can be read after the caller's pointer is gone.
  void report(int level, const char* text) override { reports.emplace_back(level, text); }
  std::vector<std::pair<int, std::string>> reports;
};

// Counts its destructions, to see when Release destroys.
class CountedPixels : public XCPixels {
public:
  explicit CountedPixels(int* destroyed) : XCPixels(1, 1), mDestroyed(destroyed) {}
  ~CountedPixels() override { ++*mDestroyed; }

private:
  // Belongs to the test and must outlive the object, because the destructor writes through it.
  int* mDestroyed;
};

std::vector<unsigned int> Values(const XIImage& image) {
  const unsigned int* data = image.GetData();
  // Widening before the multiplication keeps the product from wrapping at 32 bits. An empty image
  // gives a null pointer and length 0, hence an empty vector.
  return std::vector<unsigned int>(data, data + std::size_t(image.GetWidth()) * image.GetHeight());
}

TEST(XCPixels, StartsZeroOrCopiesSourceRowByRow) {
  XCPixels empty;
  EXPECT_EQ(empty.GetWidth(), 0u);
  EXPECT_EQ(empty.GetHeight(), 0u);
  EXPECT_EQ(empty.GetData(), nullptr);

  XCPixels zeros(3, 2);
  EXPECT_EQ(Values(zeros), std::vector<unsigned int>(6, 0u));

  const unsigned int source[6] = {1, 2, 3, 4, 5, 6};
  XCPixels copy(3, 2, source);
  EXPECT_EQ(*copy.GetAt(2, 0), 3u);
  EXPECT_EQ(*copy.GetAt(0, 1), 4u);
  // Pixels lie row by row, so column 1 of row 1 is index 1 + 1 * 3 = 4. The source stays as it was
  // because the matrix holds its own copy.
  copy.SetAt(1, 1, 50);
  EXPECT_EQ(copy.GetData()[4], 50u);
  EXPECT_EQ(source[4], 5u);
}

TEST(XCPixels, IndexOutsideMatrixIsAssertion) {
  XCPixels pixels(3, 2);
  const char* expected = "XTCMatrix::CheckIndex - Invalid index (assertion failed)";
  // Column 3 of row 0 would be index 3, still inside the six values, so column and row must each
  // be checked and not just the final index.
  for (auto [column, row] : {std::pair<unsigned, unsigned>{3, 0}, {0, 2}, {0xFFFFFFFF, 0}, {0, 0xFFFFFFFF}}) {
    try {
      pixels.GetAt(column, row);
      FAIL() << column << "," << row;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), expected);
    }
    EXPECT_THROW(pixels.SetAt(column, row, 1), std::runtime_error);
  }
  XCPixels empty;
  EXPECT_THROW(empty.GetAt(0, 0), std::runtime_error);
}

TEST(XCPixels, ResizeThatCannotBeHeldFailsAndKeepsPixels) {
  const unsigned int source[2] = {7, 8};
  XCPixels pixels(2, 1, source);
  try {
    pixels.Resize(0xFFFFFFFF, 0xFFFFFFFF, nullptr);  // 2^64 - 2^33 + 1 values: bytes overflow
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "XTCMatrix::XTCMatrix - Can't allocate buffer");
  }
  // The old size and pixels must remain, so Resize may give up its buffer only once the new one is
  // certain.
  EXPECT_EQ(pixels.GetWidth(), 2u);
  EXPECT_EQ(Values(pixels), (std::vector<unsigned int>{7, 8}));
  EXPECT_THROW(XCPixels(0xFFFFFFFF, 0xFFFFFFFF), std::runtime_error);
}

struct ResampleCase {
  unsigned int width, height, newWidth, newHeight;
  std::vector<unsigned int> expected;  // source values are their own indexes
};

TEST(XCPixels, ResampleTakesNearestSourceColumnsAndRows) {
  // The expected values fit one rule per axis: the largest source index strictly below x * old /
  // new, and 0 for x = 0. From 4 to 8 columns, x = 3 gives 1.5 and takes 1, while x = 4 gives
  // exactly 2 and also takes 1.
  const std::vector<ResampleCase> cases = {
      {4, 1, 2, 1, {0, 1}},
      {4, 1, 8, 1, {0, 0, 0, 1, 1, 2, 2, 3}},
      {4, 1, 3, 1, {0, 1, 2}},
      {1, 4, 1, 2, {0, 1}},
      {3, 3, 2, 2, {0, 1, 3, 4}},
      {2, 2, 3, 3, {0, 0, 1, 0, 0, 1, 2, 2, 3}},
      {2, 2, 0, 5, {}},
      {0, 0, 2, 1, {0, 0}},  // an empty source gives zeros of the new size
  };
  for (const ResampleCase& c : cases) {
    std::vector<unsigned int> source(std::size_t(c.width) * c.height);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned int>(i);
    XCPixels pixels(c.width, c.height, source.empty() ? nullptr : source.data());
    XIImage* result = pixels.Resample(c.newWidth, c.newHeight);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetWidth(), c.newWidth);
    EXPECT_EQ(result->GetHeight(), c.newHeight);
    EXPECT_EQ(Values(*result), c.expected) << c.width << "x" << c.height << " -> " << c.newWidth << "x" << c.newHeight;
    EXPECT_EQ(result->Release(), 0u);  // the caller held the only reference
  }
}

TEST(XCPixels, LastReleaseDestroysSilently) {
  RecordingSink sink;
  TdOrv::CScopedDiagnosticSink scope(&sink);
  int destroyed = 0;
  XIImage* image = new CountedPixels(&destroyed);
  EXPECT_EQ(image->AddRef(), 1u);
  EXPECT_EQ(image->AddRef(), 2u);
  EXPECT_EQ(image->Release(), 1u);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(image->Release(), 0u);
  EXPECT_EQ(destroyed, 1);

  // Never counted: the first release destroys it rather than wrapping the count.
  (new CountedPixels(&destroyed))->Release();
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(sink.reports.empty());
}

TEST(XCPixels, DestroyingWhileReferencedReportsAtLevelZero) {
  RecordingSink sink;
  TdOrv::CScopedDiagnosticSink scope(&sink);
  XCPixels* pixels = new XCPixels(2, 2);
  pixels->AddRef();
  // Deleting directly skips Release while one reference is still counted. The destructor reports
  // this and does not throw.
  delete pixels;
  ASSERT_EQ(sink.reports.size(), 1u);
  EXPECT_EQ(sink.reports[0].first, 0);
  EXPECT_EQ(sink.reports[0].second, "XCBaseRefCount::~XCBaseRefCount - Deleting object before mRefCount reach 0");
}

TEST(XCPixels, CountsChangeAtomicallyAcrossThreads) {
  int destroyed = 0;
  CountedPixels* image = new CountedPixels(&destroyed);
  image->AddRef();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([image] {
      // Each thread adds all its references before dropping them, and the test holds one
      // throughout, so the count never reaches 0 early. A lost update among the 80,000 additions
      // and releases would leave a count other than 1 or destroy the object too soon.
      for (int i = 0; i < 20000; ++i) image->AddRef();
      for (int i = 0; i < 20000; ++i) image->Release();
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(image->GetRefCount(), 1u);
  EXPECT_EQ(destroyed, 0);
  image->Release();
  EXPECT_EQ(destroyed, 1);
}

} // namespace
