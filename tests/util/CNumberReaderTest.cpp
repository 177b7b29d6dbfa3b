#include <gtest/gtest.h>

#include <string>

#include "CNumberReader.h"
#include "ErrorText.h"
#include "FakeDocument.h"
#include "MemoryStream.h"

namespace {

struct NumbersOver {
  explicit NumbersOver(const std::string& text) : stream(text), reader(&document, &stream) {}
  OrvTest::FakeDocument document;
  OrvTest::MemoryStream stream;
  TdOrv::CNumberReader reader;
};

using OrvTest::errorOf;

TEST(CNumberReader, Integers) {
  NumbersOver n(" -42 +7\t\r\n13\n9");
  EXPECT_EQ(n.reader.readInt(), -42);
  EXPECT_EQ(n.reader.readInt(), 7);
  EXPECT_EQ(n.reader.readInt(), 13);  // the blank that ended it is consumed
  EXPECT_EQ(n.reader.readInt(), 9);
  EXPECT_EQ(n.reader.nextByte(), -1);

  // A number ends at a blank or at the end: any other byte is no separator.
  for (const char* input : {"x", "", "- 5", "#1", "13x9", "3,5", "0x10", "7#"}) {
    NumbersOver bad(input);
    EXPECT_EQ(errorOf([&] { bad.reader.readInt(); }), "This is not a number") << input;
  }
  NumbersOver fraction("4.5");
  EXPECT_EQ(errorOf([&] { fraction.reader.readInt(); }), "This is not a integer");
  NumbersOver huge("123456789012 -123456789012");
  EXPECT_EQ(huge.reader.readInt(), 2147483647);
  EXPECT_EQ(huge.reader.readInt(), -2147483647 - 1);
}

TEST(CNumberReader, Doubles) {
  struct Case {
    const char* input;
    double value;
    bool hadPoint;
    const char* warning;
  } cases[] = {
      {"-.5", -0.5, true, ""},     {"7", 7.0, false, ""},          {"+12.25 ", 12.25, true, ""},
      {"3.", 3.0, true, ""},       {"-INF", -1e30, true, "INF double."}, {"nan", 1e30, true, "NaN double."},
      {"iNf\n", 1e30, true, "INF double."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    NumbersOver n(c.input);
    bool hadPoint = false;
    EXPECT_EQ(n.reader.readDouble(&hadPoint), c.value);
    EXPECT_EQ(hadPoint, c.hadPoint);
    if (*c.warning)
      EXPECT_EQ(n.document.messages, std::vector<std::string>{c.warning});
    else
      EXPECT_TRUE(n.document.messages.empty());
  }
  for (const char* input : {"# 1", "abc", "infinity", "", "- 1"}) {
    NumbersOver bad(input);
    EXPECT_EQ(errorOf([&] { bad.reader.readDouble(nullptr); }), "This is not a number") << input;
  }
}

TEST(CNumberReader, VectorsAreConverted) {
  NumbersOver n("1 2 3\n");
  n.document.legacy = true;
  TdOrv::COrvVector v{};
  n.reader.readVector(&v);
  EXPECT_EQ(n.document.conversions, 1);
  EXPECT_EQ(v.y, 3.0);
  EXPECT_EQ(v.z, 2.0);
}

TEST(CNumberReader, AsksTheSourceOncePerChunk) {
  // 3000 numbers of 4 bytes each cross several 1024-byte chunks.
  std::string text;
  for (int i = 0; i < 3000; ++i) text += std::to_string(100 + i % 900) + " ";
  struct CountingStream : OrvTest::MemoryStream {
    using MemoryStream::MemoryStream;
    int read(void* buffer, int size) override {
      ++reads;
      EXPECT_EQ(size, 1024);
      return MemoryStream::read(buffer, size);
    }
    int reads = 0;
  } stream(text);
  OrvTest::FakeDocument document;
  TdOrv::CNumberReader reader(&document, &stream);
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(reader.readInt(), 100 + i % 900);
  EXPECT_EQ(reader.nextByte(), -1);
  EXPECT_EQ(reader.nextByte(), -1);
  EXPECT_EQ(stream.reads, 12);  // 12000 bytes: eleven full chunks and one short one, then no more
}

TEST(CNumberReader, ShortChunksEndTheBlock) {
  // A source that gives fewer bytes than asked is at its end.
  OrvTest::MemoryStream stream("1 2 3 4");
  stream.maxChunk = 2;
  OrvTest::FakeDocument document;
  TdOrv::CNumberReader reader(&document, &stream);
  EXPECT_EQ(reader.readInt(), 1);
  EXPECT_EQ(errorOf([&] { reader.readInt(); }), "This is not a number");
}

TEST(CNumberReader, NeedsASource) {
  OrvTest::FakeDocument document;
  EXPECT_FALSE(errorOf([&] { TdOrv::CNumberReader reader(&document, nullptr); }).empty());
}

} // namespace
