/*
 * Checks how text is split into tokens, how a token's text converts to numbers and answers, and
 * how token reads mix with the character-level reads of the same reader. Most tokenizer tests go
 * through tokensOf, which collects kind and text up to the end token; the conversion tests fill a
 * CToken by hand and need no reader. Token and character reads share one stream position, so what
 * a token consumes behind its last character decides what the next read sees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ReaderTestSupport.h"

using OrvTest::errorOf;
using TdOrv::CToken;
using TokenReader = OrvTest::ReaderOver<TdOrv::CTokenReader>;

namespace {

// Uses one token for all reads, so a kind or text left over from the read before would show in the
// result. The end token is included. The limit of 100 turns a reader that never reports the end
// into a failed comparison instead of an endless loop.
std::vector<std::pair<int, std::string>> tokensOf(const std::string& text) {
  TokenReader r(text);
  std::vector<std::pair<int, std::string>> out;
  CToken token;
  for (int guard = 0; guard < 100; ++guard) {
    r.reader.readToken(&token);
    out.emplace_back(token.kind(), token.text());
    if (token.kind() == CToken::kEnd) break;
  }
  return out;
}

using Tokens = std::vector<std::pair<int, std::string>>;

// The text of a number is rebuilt, not copied: ".5" comes out as "0.5". The comment gives no
// token.
TEST(CTokenizer, SplitsAnOptionsLine) {
  EXPECT_EQ(tokensOf("-render_size 640 .5 \"a b\" # x"),
            (Tokens{{CToken::kOption, "-render_size"},
                    {CToken::kNumber, "640"},
                    {CToken::kNumber, "0.5"},
                    {CToken::kQuoted, "a b"},
                    {CToken::kEnd, ""}}));
}

// A second point starts a new number, so "1.2.3" gives 1.2 and 0.3. Commas, semicolons and
// parentheses only separate. With the quote after Y gone, q is read as a plain word and the last
// quote merely ends it.
TEST(CTokenizer, NumbersWordsAndSeparators) {
  EXPECT_EQ(tokensOf("-.5 -12.25 3. 1.2.3 opt_1,db;version (4) Y\"q\""),
            (Tokens{{CToken::kNumber, "-0.5"},
                    {CToken::kNumber, "-12.25"},
                    {CToken::kNumber, "3."},
                    {CToken::kNumber, "1.2"},
                    {CToken::kNumber, "0.3"},
                    {CToken::kWord, "opt_1"},
                    {CToken::kWord, "db"},
                    {CToken::kWord, "version"},
                    {CToken::kNumber, "4"},
                    // The byte ending a word is consumed: the quote after Y is gone.
                    {CToken::kWord, "Y"},
                    {CToken::kWord, "q"},
                    {CToken::kEnd, ""}}));
}

// Unlike a word, an option leaves the byte that ends it unread, so the quote right after "-bg"
// still opens a quoted token.
TEST(CTokenizer, OptionEndsBeforeItsTerminator) {
  EXPECT_EQ(tokensOf("-bg\"x\"#c\r\n-a2_b"),
            (Tokens{{CToken::kOption, "-bg"},
                    {CToken::kQuoted, "x"},
                    {CToken::kOption, "-a2_b"},
                    {CToken::kEnd, ""}}));
}

// A quote that is never closed gives only the end token; the characters read so far are dropped.
TEST(CTokenizer, UnfinishedInputEnds) {
  EXPECT_EQ(tokensOf("\"never closed"), (Tokens{{CToken::kEnd, ""}}));
  EXPECT_EQ(tokensOf("# only a comment"), (Tokens{{CToken::kEnd, ""}}));
  EXPECT_EQ(tokensOf(""), (Tokens{{CToken::kEnd, ""}}));
}

TEST(CTokenizer, LoneMinusKeepsThePreviousKind) {
  TokenReader r("-x 5 - !w");
  CToken token;
  r.reader.readToken(&token);
  r.reader.readToken(&token);
  ASSERT_EQ(token.kind(), CToken::kNumber);
  r.reader.readToken(&token);
  EXPECT_EQ(token.text(), "-");
  // A minus with nothing attached sets the text but not the kind, which is still the one left by
  // the 5.
  EXPECT_EQ(token.kind(), CToken::kNumber);
  r.reader.readToken(&token);  // the space after "-" was consumed; "!" separates
  EXPECT_EQ(token.text(), "w");
}

TEST(CTokenConversions, IntegersAndDoubles) {
  CToken t;
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {{"42", 42}, {"-17", -17}, {"12abc", 12}, {"abc", 0}, {" +5", 5},
              {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  // Conversion takes the leading number and ignores the rest, so "12abc" is 12 and a text without
  // digits is 0. Values beyond the range of int stop at its limits.
  for (const IntCase& c : ints) {
    t.set(CToken::kNumber, c.text);
    EXPECT_EQ(t.toInt(), c.value) << c.text;
  }
  struct DoubleCase {
    const char* text;
    double value;
  } doubles[] = {{"0.5", 0.5}, {"-0.25", -0.25}, {"3.", 3.0}, {"1.5e3", 1500.0}, {".5", 0.5},
                 {"word", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"-", 0.0}, {"2x", 2.0}};
  // Here an exponent is understood, unlike in the reader's readDouble, while inf and nan convert
  // to 0.
  for (const DoubleCase& c : doubles) {
    t.set(CToken::kNumber, c.text);
    EXPECT_EQ(t.toDouble(), c.value) << c.text;
  }
  // A number too large for a double becomes infinity, and a quoted token converts like any other.
  t.set(CToken::kQuoted, "1e999");
  EXPECT_TRUE(std::isinf(t.toDouble()));

  // The end token has no value to convert, so both conversions fail instead of giving 0.
  t.set(CToken::kEnd, "");
  EXPECT_EQ(errorOf([&] { t.toInt(); }), "Error converting token to decimal!");
  EXPECT_EQ(errorOf([&] { t.toDouble(); }), "Error converting token to double!");
}

TEST(CTokenConversions, TypeCodeAndYes) {
  CToken t;
  // Anything but the three known words gives 4, including the empty text; the capital C shows that
  // case matters.
  const std::pair<const char*, int> codes[] = {{"chess", 1}, {"m", 2}, {"turb", 3}, {"x", 4}, {"", 4}, {"C", 4}};
  for (const auto& c : codes) {
    t.set(CToken::kWord, c.first);
    EXPECT_EQ(t.typeCode(), c.second) << c.first;
  }
  t.set(CToken::kWord, "yes");
  EXPECT_TRUE(t.isYes());
  t.set(CToken::kWord, "No");
  EXPECT_FALSE(t.isYes());
  t.set(CToken::kQuoted, "Y");
  EXPECT_FALSE(t.isYes());  // only a word answers
}

TEST(CTokenReader, WordsMustBeWords) {
  TokenReader r("Y 5");
  std::string word;
  EXPECT_TRUE(r.reader.readYesNo());
  // The token is read before its kind is checked, so after the failure current() holds the 5 and
  // the stream has moved past it.
  EXPECT_EQ(errorOf([&] { r.reader.readWord(&word); }), "Reading wrong data type!");
  EXPECT_EQ(r.reader.current().text(), "5");
}

TEST(CTokenReader, MixesTokensWithCharacterReads) {
  // Options entries: an option token, then values read at the character level.
  TokenReader r("-bg 10 20 30\n-dbfile C:\\scene.db\n-render_size 640 480");
  CToken token;
  r.reader.readToken(&token);
  EXPECT_EQ(token.text(), "-bg");
  TdOrv::COrvColor color;
  // Works because the option token stops before its terminator, leaving the character-level read
  // to start right behind "-bg".
  r.reader.readColor(&color);
  EXPECT_EQ(color.blue, 30);
  r.reader.readToken(&token);
  EXPECT_EQ(token.text(), "-dbfile");
  std::string path;
  // The path ends before the line end, which the next readToken skips as a separator. Backslashes
  // are taken literally.
  r.reader.readString(&path);
  EXPECT_EQ(path, "C:\\scene.db");
  r.reader.readToken(&token);
  EXPECT_EQ(r.reader.readInt(), 640);
  EXPECT_EQ(r.reader.readInt(), 480);
  r.reader.readToken(&token);
  EXPECT_EQ(token.kind(), CToken::kEnd);
}

} // namespace
