// The stream adapters of the data blocks: buffered writes and windowed reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvXMLReadStream.h"
#include "COrvXMLWriteStream.h"
#include "CXMLReadStream.h"
#include "TandrelXML.h"

using namespace TdOrv;

namespace {

// Checks the buffering write adapter and the windowed read adapter against plain in-memory end
// points. Sink notes the size of each write that reaches it, which lets the test tell held bytes
// from flushed ones, and Source hands out a fixed string and then answers 0. The write test needs
// the adapter to end before its last checks. The read tests step back inside the window and read
// again at the end, where a refill could bring old bytes back.
struct Sink : TandrelXML::XIXMLWriteStream {
  std::vector<int> writes;
  std::string bytes;
  int Write(const void* data, int length) override {
    writes.push_back(length);
    bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
  }
};

struct Source : TandrelXML::CXMLReadStream {
  explicit Source(std::string text) : text(std::move(text)) {}
  std::string text;
  std::size_t at = 0;
  int Read(void* buffer, int length) override {
    // The position never passes the text's size, so the subtraction cannot wrap, and a read at the
    // end copies nothing and answers 0.
    std::size_t n = std::min(text.size() - at, static_cast<std::size_t>(length));
    text.copy(static_cast<char*>(buffer), n, at);
    at += n;
    return static_cast<int>(n);
  }
};

TEST(DataBlockWriteStream, BuffersUpTo2048AndPassesLargerWritesStraightOn) {
  // The sink stands outside the inner scope because the adapter still writes to it while being
  // destroyed.
  Sink sink;
  {
    COrvXMLWriteStream stream(&sink);
    std::string small(1000, 'a'), more(1048, 'b'), large(3000, 'c');
    stream.write(small.data(), 1000);
    stream.write(more.data(), 1048);  // exactly fills the buffer
    EXPECT_TRUE(sink.writes.empty());
    stream.write("d", 1);        // flushes 2048, buffers 1
    stream.write(large.data(), 3000);  // flushes 1, then passes 3000 straight on
    stream.write("e", 1);
    // The single held byte has to go out before the 3000, or the bytes would arrive out of order.
    // The last one is still in the buffer here.
    EXPECT_EQ(sink.writes, (std::vector<int>{2048, 1, 3000}));
  }
  EXPECT_EQ(sink.writes.back(), 1) << "the rest is flushed when the adapter ends";
  EXPECT_EQ(sink.bytes, std::string(1000, 'a') + std::string(1048, 'b') + "d" + std::string(3000, 'c') + "e");
}

TEST(DataBlockReadStream, WindowKeepsItsLastHalfForStepsBack) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += static_cast<char>('A' + i % 26);
  Source source(text);
  COrvXMLReadStream stream(&source);
  std::string got(1500, 0);
  ASSERT_EQ(stream.read(&got[0], 1500), 1500);
  EXPECT_EQ(got, text.substr(0, 1500));
  EXPECT_EQ(stream.getPosition(), 1500);
  stream.setPosition(1490);  // a short step back stays in the window
  char c = 0;
  ASSERT_EQ(stream.read(&c, 1), 1);
  EXPECT_EQ(c, text[1490]);
  // The position is 1491 by now. The refused step must leave it there, because the next read is
  // expected to go on from that byte.
  EXPECT_THROW(stream.setPosition(10), std::runtime_error) << "outside the window";
  std::string rest(10000, 0);
  EXPECT_EQ(stream.read(&rest[0], 10000), 5000 - 1491);
  EXPECT_EQ(rest.substr(0, 5000 - 1491), text.substr(1491));
  EXPECT_EQ(stream.read(&c, 1), 0);
}

// The token readers step back one byte after they met the end; when the
// window has just slid, the end must stay the end.
TEST(DataBlockReadStream, TheEndStaysTheEndAfterTheWindowSlides) {
  std::string text;
  // The text is exactly one window long, so the read after it has to look for more and finds the
  // end.
  for (int i = 0; i < COrvXMLReadStream::kWindow; ++i) text += static_cast<char>('A' + i % 26);
  Source source(text);
  COrvXMLReadStream stream(&source);
  std::string got(text.size(), 0);
  ASSERT_EQ(stream.read(&got[0], static_cast<int>(got.size())), static_cast<int>(text.size()));
  char c = 0;
  EXPECT_EQ(stream.read(&c, 1), 0);
  EXPECT_EQ(stream.read(&c, 1), 0);
  stream.setPosition(stream.getPosition() - 1);
  ASSERT_EQ(stream.read(&c, 1), 1);
  EXPECT_EQ(c, text.back());
  EXPECT_EQ(stream.read(&got[0], static_cast<int>(got.size())), 0);
  // The reads that answered 0 must not have moved the position.
  EXPECT_EQ(stream.getPosition(), static_cast<int>(text.size()));
}

TEST(DataBlockReadStream, TheEndStaysTheEndWhenItMeetsTheWindowsEdge) {
  // Blocks that end exactly where a refill moves the window.
  for (int size : {1024, 1536, 2048, 1000, 1025}) {
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>('a' + i % 26);
    Source source(text);
    COrvXMLReadStream stream(&source);
    // The loop below also stops once got is one byte longer than text, so an adapter that served
    // old bytes at the end would fail the comparison instead of looping forever.
    std::string got;
    char c = 0;
    while (stream.read(&c, 1) == 1 && got.size() <= text.size()) got += c;
    EXPECT_TRUE(got == text) << size << ": " << got.size() << " bytes";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stream.read(&c, 1), 0) << size;
    EXPECT_EQ(stream.getPosition(), size);
    stream.setPosition(size - 1);  // a step back at the end
    ASSERT_EQ(stream.read(&c, 1), 1);
    EXPECT_EQ(c, text.back());
  }
}

} // namespace
