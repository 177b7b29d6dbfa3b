#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "CNumberReader.h"
#include "ErrorText.h"
#include "FakeDocument.h"
#include "MemoryStream.h"

namespace {

// The reader is given the addresses of the other two members, so it must stay declared last:
// members are built in declaration order and destroyed in reverse.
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
  // A number ends at a blank or at the end; a value beyond the doubles fails.
  for (const char* input : {"# 1", "abc", "infinity", "", "- 1", ".", "-.", "3,5", "0x1p10", "1e308", "2.5#",
                            "1.0.0", "4.9e-324"}) {
    NumbersOver bad(input);
    EXPECT_EQ(errorOf([&] { bad.reader.readDouble(nullptr); }), "This is not a number") << input;
  }
  NumbersOver nul(std::string("3\0.0", 4));
  EXPECT_EQ(errorOf([&] { nul.reader.readDouble(nullptr); }), "This is not a number");
  NumbersOver huge(std::string(400, '9'));
  EXPECT_EQ(errorOf([&] { huge.reader.readDouble(nullptr); }), "This is not a number");
}

// Every decimal reads as the double nearest to it, as strtod gives it.
TEST(CNumberReader, DecimalsReadAsTheNearestDouble) {
  const std::string cases[] = {
      "0.1", "2.675", "0.3", "123.456", "9007199254740993", "9007199254740992.5", "0.1000000000000000055511151231257827",
      "1.7976931348623157" + std::string(292, '0'),  // the largest double, written out
      "0." + std::string(323, '0') + "5",            // below the smallest subnormal: rounds to it
      "0." + std::string(307, '0') + "22250738585072011", "12345678901234567890123.25",
      "00000000000000000000000000000001.5", "1" + std::string(300, '0') + ".5", "0.00000000000000000000000001",
  };
  for (const std::string& text : cases) {
    NumbersOver n(text + " -" + text);
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(n.reader.readDouble(nullptr), expected) << text;
    EXPECT_EQ(n.reader.readDouble(nullptr), -expected) << text;
  }
}

// Numbers read inside one chunk of the source and numbers that straddle two
// give the same values: the nearest double, as strtod reads the text.
TEST(CNumberReader, EveryNumberOfALongBlockIsTheNearestDouble) {
  std::string text;
  std::vector<std::string> numbers;
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 20000; ++i) {
    char buffer[64];
    const double value = (static_cast<double>(next() % 2000000) - 1000000.0) / (1 + next() % 977);
    switch (i % 4) {
      case 0: std::snprintf(buffer, sizeof buffer, "%f", value); break;       // the writer's form
      case 1: std::snprintf(buffer, sizeof buffer, "%.17g", value); break;    // all digits
      case 2: std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value)); break;
      default: std::snprintf(buffer, sizeof buffer, "%.3f", value); break;
    }
    numbers.push_back(buffer);
    text += buffer;
    text += i % 7 == 0 ? "\n" : " ";
  }
  NumbersOver n(text);
  for (const std::string& number : numbers) {
    const double expected = std::strtod(number.c_str(), nullptr);
    const double got = n.reader.readDouble(nullptr);
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << number;
  }
}

TEST(CNumberReader, VectorsAreConverted) {
  NumbersOver n("1 2 3\n");
  // In a legacy document the vector is converted once on reading, so 1 2 3 comes back with y = 3
  // and z = 2.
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
  // The values run from 100 to 999, so each takes three digits and a space.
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
  // Eleven chunks cover 11264 bytes and the twelfth gives the last 736; that short read marks the
  // end, so the two nextByte calls ask for nothing.
  EXPECT_EQ(stream.reads, 12);  // 12000 bytes: eleven full chunks and one short one, then no more
}

TEST(CNumberReader, ShortChunksEndTheBlock) {
  // A source that gives fewer bytes than asked is at its end.
  OrvTest::MemoryStream stream("1 2 3 4");
  // The first read returns just "1 ", short of the 1024 requested, so the remaining numbers are
  // not fetched.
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
