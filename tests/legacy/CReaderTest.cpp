/*
 * Pins down how the character-level reader turns text into numbers, colors, vectors, strings and
 * lines. ReaderOver wraps a reader around an input string together with a fake document; a test
 * calls the reader, then checks the value, the messages on the document and, through rest(),
 * exactly which bytes were left unread. Reads on one Reader continue where the last one stopped,
 * so the order of calls within a test matters. Failures end the call and are compared as text
 * through errorOf.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ReaderTestSupport.h"

using OrvTest::errorOf;
using Reader = OrvTest::ReaderOver<>;

namespace {

struct DoubleCase {
  const char* input;
  double value;
  // Tells whether the number was written with a decimal point; inf and NaN count as having one.
  bool hadPoint;
  const char* rest;     // what stays unread
  const char* warning;  // expected single warning, or ""
};

// A sign may be separated from its digits by spaces or even a comment. Exponents are not
// understood: "1e3" gives 1 and leaves "e3". Infinity and NaN become 1e30, with the sign applied
// to either.
TEST(CReaderDouble, ReadsTheTextForms) {
  const DoubleCase cases[] = {
      {"  -  12.5x", -12.5, true, "x", ""},
      {"12.", 12.0, true, "", ""},
      {"1e3", 1.0, false, "e3", ""},
      {"+7 8", 7.0, false, " 8", ""},
      {".25", 0.25, true, "", ""},
      {"- # sign then comment\n 3", -3.0, false, "", ""},
      {"# a comment\n\t42\r\n", 42.0, false, "\r\n", ""},
      {"inf", 1e30, true, "", "NaN or INF double."},
      {"-NaN rest", -1e30, true, " rest", "NaN or INF double."},
      {"iNf\n", 1e30, true, "\n", "NaN or INF double."},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.input);
    Reader r(c.input);
    bool hadPoint = false;
    EXPECT_DOUBLE_EQ(r.reader.readDouble(&hadPoint), c.value);
    EXPECT_EQ(hadPoint, c.hadPoint);
    EXPECT_EQ(r.rest(), c.rest);
    if (*c.warning) {
      ASSERT_EQ(r.document.messages.size(), 1u);
      EXPECT_EQ(r.document.messages[0], c.warning);
    } else {
      EXPECT_TRUE(r.document.messages.empty());
    }
  }
}

// Compares exactly, so the expected value is built with the same steps: the weight is multiplied
// by 0.1 for each digit, and the rounding errors add up in the same order. A correctly rounded
// parse may differ in the last bits and fail here.
TEST(CReaderDouble, FractionDigitsAreWeightedByRepeatedTenths) {
  Reader r("0.1234567");
  double expected = 0.0, weight = 1.0;
  for (int d : {1, 2, 3, 4, 5, 6, 7}) {
    weight *= 0.1;
    expected += d * weight;
  }
  EXPECT_EQ(r.reader.readDouble(nullptr), expected);
}

TEST(CReaderDouble, RejectsWhatIsNoNumber) {
  // "infinity" is refused although "inf" is accepted, so the short form must not run on into more
  // letters. A sign without digits is refused as well.
  for (const char* input : {"abc", "", "   ", "infinity", "- x", "#only a comment\n"}) {
    SCOPED_TRACE(input);
    Reader r(input);
    EXPECT_EQ(errorOf([&] { r.reader.readDouble(nullptr); }), "This is not a number");
  }
  // An unfinished comment has its own error; one closed by a line end and followed by nothing is
  // merely a missing number.
  Reader comment("# never ends");
  EXPECT_EQ(errorOf([&] { comment.reader.readDouble(nullptr); }), "End of file unexpected");
}

TEST(CReaderInt, ReadsAndRejects) {
  Reader r("# comment line\n 42 -7 +3x");
  EXPECT_EQ(r.reader.readInt(), 42);
  EXPECT_EQ(r.reader.readInt(), -7);
  EXPECT_EQ(r.reader.readInt(), 3);
  EXPECT_EQ(r.rest(), "x");

  // The digits before the point decide the error: "7.5" begins as a number but is no integer,
  // while ".5" has no leading digit and is no number at all.
  Reader fraction("7.5");
  EXPECT_EQ(errorOf([&] { fraction.reader.readInt(); }), "This is not an integer");
  for (const char* input : {"x", ".5", "", "-"}) {
    Reader bad(input);
    EXPECT_EQ(errorOf([&] { bad.reader.readInt(); }), "This is not a number") << input;
  }
}

TEST(CReaderInt, SaturatesInsteadOfOverflowing) {
  Reader r("99999999999999999999 -99999999999999999999 2147483647 -2147483648");
  EXPECT_EQ(r.reader.readInt(), 2147483647);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(r.reader.readInt(), -2147483647 - 1);
  EXPECT_EQ(r.reader.readInt(), 2147483647);
  EXPECT_EQ(r.reader.readInt(), -2147483647 - 1);
}

TEST(CReaderColor, FractionsOfOneAreFractionsOfFullIntensity) {
  Reader r("0.5 1 255");
  // Filled with 9 beforehand, so the zero in pad proves that reading sets it too.
  TdOrv::COrvColor color(9, 9, 9, 9);
  r.reader.readColor(&color);
  EXPECT_EQ(color.pad, 0);
  // Half of 255 is 127.5, which is cut to 127. The 1 without a fraction stays 1 and is not taken
  // as full intensity.
  EXPECT_EQ(color.red, 127);
  EXPECT_EQ(color.green, 1);
  EXPECT_EQ(color.blue, 255);
  EXPECT_TRUE(r.document.messages.empty());
}

TEST(CReaderColor, OutOfRangeComponentsWarnEachAndWrap) {
  Reader r("256 -1 1e30x");
  // The third value is 1 followed by "e30x": the number ends at the letter.
  TdOrv::COrvColor color;
  r.reader.readColor(&color);
  EXPECT_EQ(color.red, 0);     // 256.25 truncated, modulo 256
  EXPECT_EQ(color.green, 0);   // -0.75 truncates to 0
  EXPECT_EQ(color.blue, 1);
  // One warning each for 256 and -1; the third component is a valid 1.
  EXPECT_EQ(r.document.count("Invalid color value"), 2);

  Reader huge("INF 0 0");
  huge.reader.readColor(&color);
  EXPECT_EQ(color.red, 0);  // no int holds 1e30
  EXPECT_EQ(huge.document.count("Invalid color value"), 1);
  EXPECT_TRUE(huge.document.has("NaN or INF double."));
}

// Components are limited to -63 to 63, so 70 becomes 63 and -100 becomes -63. Both are out of
// range, yet the whole color gives a single warning.
TEST(CReaderColor, SignedColorClampsAndWarnsOnce) {
  Reader r("70 0 -100");
  TdOrv::COrvColor color;
  r.reader.readSignedColor(&color);
  // The components are unsigned bytes, so they are cast back before comparing: -63 is stored as
  // 193.
  EXPECT_EQ(static_cast<signed char>(color.red), 63);
  EXPECT_EQ(color.green, 0);
  EXPECT_EQ(static_cast<signed char>(color.blue), -63);
  EXPECT_EQ(r.document.messages, std::vector<std::string>{"Invalid color value"});

  Reader inRange("-63 5 63");
  inRange.reader.readSignedColor(&color);
  EXPECT_EQ(static_cast<signed char>(color.red), -63);
  EXPECT_EQ(color.green, 5);
  EXPECT_TRUE(inRange.document.messages.empty());
}

TEST(CReaderVector, PassesThroughTheReadConversion) {
  Reader r("1 2 3");
  r.document.legacy = true;  // legacy-axes client reading current-order data
  TdOrv::COrvVector v{};
  r.reader.readVector(&v);
  EXPECT_EQ(r.document.conversions, 1);
  EXPECT_EQ(v.x, 1.0);
  EXPECT_EQ(v.y, 3.0);
  EXPECT_EQ(v.z, 2.0);
}

TEST(CReaderString, QuotedAndBareStrings) {
  // Inside quotes, 0x7F before a quote makes that quote part of the string; before another
  // character, here x, it is kept as it stands.
  Reader r(" \t\"a \x7F\"b\x7Fx\"rest\n  bare text  \r\nnext");
  std::string s;
  r.reader.readString(&s);
  EXPECT_EQ(s, "a \"b\x7Fx");
  r.reader.readString(&s);
  EXPECT_EQ(s, "rest");  // nothing after the closing quote was consumed
  // A bare string stops in front of the line end, which has to be consumed separately. Otherwise
  // the next readString would meet it first and return an empty string, as the last read here does
  // with the carriage return.
  EXPECT_EQ(r.reader.readByte(), '\n');
  r.reader.readString(&s);
  // Leading spaces are skipped, trailing ones belong to the string.
  EXPECT_EQ(s, "bare text  ");
  r.reader.readString(&s);
  EXPECT_EQ(s, "");  // a carriage return first
  EXPECT_EQ(r.rest(), "\r\nnext");
}

// A bare string also needs its line end: the end of the stream does not close it.
TEST(CReaderString, EndOfStreamInsideAStringFails) {
  for (const char* input : {"\"open", "bare without line end", ""}) {
    Reader r(input);
    std::string s;
    EXPECT_EQ(errorOf([&] { r.reader.readString(&s); }), "End of file unexpected") << input;
  }
}

TEST(CReaderLine, TrimsAndUnquotes) {
  struct Case {
    const char* input;
    const char* line;
  } cases[] = {
      {"  Brick wall \t\r\n", "Brick wall"},
      {"\"Brick\"\n", "Brick"},
      {"\"say \x7F\"hi\x7F\"\"\n", "say \"hi\""},
      {"\"\n", "\""},
      {"\r\n", ""},
      {"\n", ""},
  };
  // Unlike readString, readLine drops trailing blanks and the line end. Enclosing quotes are
  // removed only as a pair, so a lone quote stays, and escaped inner quotes lose their 0x7F.
  for (const Case& c : cases) {
    Reader r(c.input);
    std::string line;
    r.reader.readLine(&line);
    EXPECT_EQ(line, c.line) << c.input;
  }
  Reader open("no line end");
  std::string line;
  EXPECT_EQ(errorOf([&] { open.reader.readLine(&line); }), "End of file unexpected");
}

// A U directly before the quote marks the bytes as UTF-8, which pass unchanged. Without it they
// are taken as ANSI and converted, so 0xE9 becomes C3 A9.
TEST(CReaderText, Utf8OrAnsi) {
  Reader utf8(" # comment\n U\"Caf\xC3\xA9\" ");
  std::string text;
  utf8.reader.readText(&text);
  EXPECT_EQ(text, "Caf\xC3\xA9");

  Reader ansi("\"Caf\xE9\"");
  ansi.reader.readText(&text);
  EXPECT_EQ(text, "Caf\xC3\xA9");

  // "U" not followed by a quote belongs to a bare string.
  Reader bare("Uwe \x80\n");
  bare.reader.readText(&text);
  // Byte 0x80 becomes the euro sign, as in Windows-1252; Latin-1 would give a control character.
  EXPECT_EQ(text, "Uwe \xE2\x82\xAC");
}

// Spaces before the line end do not count, and readInt still finds its number beyond a line end
// that was only looked at.
TEST(CReaderLookAhead, IsLineEndDoesNotConsume) {
  Reader r("  \t\n 5 # c\n 6 7");
  EXPECT_TRUE(r.reader.isLineEnd());
  EXPECT_EQ(r.reader.readInt(), 5);
  EXPECT_TRUE(r.reader.isLineEnd());  // a comment ends the line
  EXPECT_EQ(r.reader.readInt(), 6);
  EXPECT_FALSE(r.reader.isLineEnd());
  EXPECT_EQ(r.reader.readInt(), 7);
  EXPECT_TRUE(r.reader.isLineEnd());  // the end of the stream ends the line too
}

TEST(CReaderBytes, SkipsAndWords) {
  Reader r("abc!!!x  Y  n");
  EXPECT_EQ(r.reader.skipTo('!'), '!');
  // Returns the first different byte and consumes it: if x were still there, the next word would
  // not begin with Y.
  EXPECT_EQ(r.reader.skipWhile('!'), 'x');
  EXPECT_TRUE(r.reader.readYesNo());
  std::string word;
  r.reader.readWord(&word);
  // A word may end with the stream, unlike a bare string.
  EXPECT_EQ(word, "n");
  EXPECT_EQ(r.reader.skipTo('!'), -1);
  EXPECT_EQ(r.reader.nextChar(), -1);
}

} // namespace
