/*
 * Checks the exact text that the writer produces for doubles, ints, bools, strings, colours and
 * vectors. Each test builds a writer over a memory stream and a fake document, calls the write
 * methods, then compares the collected bytes. The returned count must equal the number of bytes
 * written. One test feeds the text back through a reader to bound the rounding loss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CWriter.h"
#include "FakeDocument.h"
#include "MemoryStream.h"
#include "ReaderTestSupport.h"

namespace {

// Declared last, the writer is built after the stream and document it points to, and destroyed
// before them.
struct Written {
  Written() : writer(&stream, &document) {}
  OrvTest::FakeDocument document;
  OrvTest::MemoryStream stream;
  TdOrv::CWriter writer;
};

struct DoubleText {
  double value;
  const char* text;
};

TEST(CWriterDouble, WritesTheExactText) {
  // Up to 2147483647 in magnitude, text is rounded to six decimals and trailing zeros are cut down
  // to one digit: 0.9999996 carries into "1.0". From 2147483648 on, all six decimals stay. 1e40
  // and minus infinity stop at the text of 1e30 with their sign.
  const DoubleText cases[] = {
      {0.0, "0.0 "},
      {-0.0, "0.0 "},
      {1.5, "1.5 "},
      {2.0, "2.0 "},
      {0.1, "0.1 "},
      {1.0 / 3.0, "0.333333 "},
      {2.0 / 3.0, "0.666667 "},
      {-1.25, "-1.25 "},
      {0.0000004, "0.0 "},
      {0.0000005, "0.0 "},
      {0.0000006, "0.000001 "},
      {-0.0000001, "-0.0 "},
      {0.9999996, "1.0 "},
      {123456.789, "123456.789 "},
      {3.14159265358979, "3.141593 "},
      {1e-3, "0.001 "},
      {0.30000000000000004, "0.3 "},
      {12.345678, "12.345678 "},
      {2147483647.0, "2147483647.0 "},
      {-2147483647.0, "-2147483647.0 "},
      {2147483648.0, "2147483648.000000 "},
      {-5e9, "-5000000000.000000 "},
      {1e30, "1000000000000000019884624838656.000000 "},
      {1e40, "1000000000000000019884624838656.000000 "},
      {-std::numeric_limits<double>::infinity(), "-1000000000000000019884624838656.000000 "},
      {std::numeric_limits<double>::quiet_NaN(), "NaN "},
  };
  for (const DoubleText& c : cases) {
    Written w;
    int n = w.writer.writeDouble(c.value);
    EXPECT_EQ(w.stream.bytes(), c.text) << c.value;
    EXPECT_EQ(n, static_cast<int>(w.stream.bytes().size()));
  }
}

TEST(CWriterDouble, TextReadsBackWithinTheRounding) {
  // Both readers take the written text back to within half a unit of the sixth decimal.
  const double values[] = {0.5, -7.125, 1234.000001, 98765.4321, 1e-7, -0.75, 2147483000.5};
  for (double v : values) {
    Written w;
    w.writer.writeDouble(v);
    OrvTest::ReaderOver<> r(w.stream.bytes());
    // The tolerance is slightly above half a unit, 0.0000005, to leave room for floating-point
    // error.
    EXPECT_NEAR(r.reader.readDouble(nullptr), v, 0.00000051) << w.stream.bytes();
  }
}

TEST(CWriterValues, IntsBoolsStringsColors) {
  Written w;
  int n = w.writer.writeInt(0) + w.writer.writeInt(-42) + w.writer.writeInt(2147483647) +
          w.writer.writeInt(-2147483647 - 1) + w.writer.writeBool(true) + w.writer.writeBool(false) +
          w.writer.writeString("\n#x") + w.writer.writeString(nullptr) + w.writer.writeString("");
  TdOrv::COrvColor color(200, 1, 255);
  n += w.writer.writeColor(&color) + w.writer.writeSignedColor(&color);
  // The string adds no trailing space, so "x" touches 200. Signed colours wrap at 128: 200 becomes
  // 200 - 256 = -56, and 255 becomes -1.
  const std::string expected = "0 -42 2147483647 -2147483648 Y N \n#x200 1 255 -56 1 -1 ";
  EXPECT_EQ(w.stream.bytes(), expected);
  EXPECT_EQ(n, static_cast<int>(expected.size()));
}

TEST(CWriterValues, VectorsFollowTheClientAxisOrder) {
  const TdOrv::COrvVector v{1.0, 2.5, -3.0};
  Written current;
  EXPECT_EQ(current.writer.writeVector(&v), 13);
  EXPECT_EQ(current.stream.bytes(), "1.0 2.5 -3.0 ");
  Written legacy;
  // The legacy flag swaps the second and third components on output.
  legacy.document.legacy = true;
  legacy.writer.writeVector(&v);
  EXPECT_EQ(legacy.stream.bytes(), "1.0 -3.0 2.5 ");
}

} // namespace
