/*
 * Checks how an image becomes hexadecimal text and comes back. The text is a run of 8-digit words:
 * 1, width, height, then a repeat run (count and one pixel) and a literal run (count and that many
 * pixels) in turn until the image is full. Words() builds such text, and ReverseWordBytes() gives
 * the other byte order, which Decode must accept too. StringSink and StringSource stand in for the
 * streams and record the size of each write and request.
 */
#include "XCXMLImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ImageStreams.h"

using Tandrel::XCXMLImage;
using ImageTest::StringSink;
using ImageTest::StringSource;

namespace {

std::string Word(std::uint32_t value) {
  // Eight digits and the terminator.
  char text[9];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

std::string Words(std::initializer_list<std::uint32_t> values) {
  std::string text;
  for (std::uint32_t value : values) text += Word(value);
  return text;
}

// The same words with the bytes of each one reversed.
std::string ReverseWordBytes(const std::string& text) {
  // Two digits make one byte, so 00000001 becomes 01000000. Digits after the last full word are
  // dropped.
  std::string out;
  for (std::size_t i = 0; i + 8 <= text.size(); i += 8)
    for (int b = 3; b >= 0; --b) out += text.substr(i + 2 * b, 2);
  return out;
}

std::string Encode(const XCXMLImage& image) {
  StringSink sink;
  image.Encode(sink);
  return sink.text;
}

std::vector<unsigned int> Pixels(const XCXMLImage& image) {
  const unsigned int* data = image.GetData();
  return std::vector<unsigned int>(data, data + std::size_t(image.GetWidth()) * image.GetHeight());
}

// A 64 x 48 picture like a rendering: flat sky, a noisy band, a gradient with
// short repeats, and single pixels that equal their neighbours.
std::vector<unsigned int> RenderingLike(unsigned int width, unsigned int height) {
  std::vector<unsigned int> pixels(std::size_t(width) * height);
  // A fixed seed gives the same noise on every run, and the unsigned arithmetic below wraps
  // without harm.
  std::uint32_t seed = 12345;
  for (unsigned int y = 0; y < height; ++y)
    for (unsigned int x = 0; x < width; ++x) {
      unsigned int& p = pixels[x + std::size_t(y) * width];
      // With 48 rows, rows 0 to 15 are flat, 16 to 31 noisy and 32 to 47 a gradient.
      if (y < height / 3) {
        p = 0xFF87CEEB;
      } else if (y < 2 * height / 3) {
        seed = seed * 1103515245u + 12345u;
        // The shift leaves 24 bits, so the noise cannot reach the alpha byte.
        p = 0xFF000000 | (seed >> 8);
      } else {
        // Multiplying by 0x010101 puts the same level in red, green and blue, and x / 3 makes runs
        // of three equal pixels. At width 64 the level ends at 21, so no byte carries into the
        // next.
        p = 0xFF000000 | ((x / 3) * 0x010101u);
      }
    }
  return pixels;
}

// Alpha is FF in all three because Decode forces it; with another alpha the pixels would not
// compare equal after a round trip.
const unsigned int A = 0xFF112233, B = 0xFF445566, C = 0xFF778899;

struct EncodeCase {
  const char* name;
  unsigned int width, height;
  std::vector<unsigned int> pixels;
  std::string expected;
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesExactWordsAndDecodesBack) {
  const EncodeCase& c = GetParam();
  XCXMLImage image(c.width, c.height, c.pixels.empty() ? nullptr : c.pixels.data());
  const std::string text = Encode(image);
  EXPECT_EQ(text, c.expected);
  // An image without pixels writes no text at all, not even a header, and decoding empty text is a
  // read error.
  if (c.width == 0 || c.height == 0) return;

  for (const std::string& form : {text, ReverseWordBytes(text)}) {
    XCXMLImage back;
    StringSource source(form);
    back.Decode(source);
    EXPECT_EQ(back.GetWidth(), c.width);
    EXPECT_EQ(back.GetHeight(), c.height);
    EXPECT_EQ(Pixels(back), c.pixels);
    // Decode must stop exactly at the end of the data, with nothing left over.
    EXPECT_EQ(source.position, form.size());
  }
}

// A literal run also takes the first pixel of the equal pair that ends it. In "Pairs", A A B B C C
// becomes repeat 2 A, literal B, repeat 1 B, literal C, repeat 1 C. In "RunAfterLiteral" the four
// B are split into a literal of one and a repeat of three. Runs ignore row ends.
INSTANTIATE_TEST_SUITE_P(
    Encodings, EncodeTest,
    ::testing::Values(
        EncodeCase{"OnePixel", 1, 1, {A}, Words({1, 1, 1, 1, A})},
        EncodeCase{"FlatTwoByTwo", 2, 2, {A, A, A, A}, Words({1, 2, 2, 4, A})},
        EncodeCase{"LiteralEndsOnEqualPair", 2, 2, {A, B, C, C}, Words({1, 2, 2, 1, A, 2, B, C, 1, C})},
        EncodeCase{"LiteralToLastPixel", 3, 1, {A, B, C}, Words({1, 3, 1, 1, A, 2, B, C})},
        EncodeCase{"Pairs", 6, 1, {A, A, B, B, C, C}, Words({1, 6, 1, 2, A, 1, B, 1, B, 1, C, 1, C})},
        EncodeCase{"RunAfterLiteral", 3, 2, {A, B, B, B, B, C}, Words({1, 3, 2, 1, A, 1, B, 3, B, 1, C})},
        EncodeCase{"RunsAcrossRows", 2, 3, {A, A, A, B, C, A}, Words({1, 2, 3, 3, A, 3, B, C, A})},
        EncodeCase{"ZeroHeightWritesNothing", 4, 0, {}, ""},
        EncodeCase{"ZeroWidthWritesNothing", 0, 4, {}, ""}),
    [](const ::testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(XCXMLImage, RenderingLikeImageRoundTripsInBothWordOrders) {
  const unsigned int width = 64, height = 48;
  const std::vector<unsigned int> pixels = RenderingLike(width, height);
  XCXMLImage image(width, height, pixels.data());
  StringSink sink;
  image.Encode(sink);

  // Every write but the last is one full chunk of 2048 digits.
  ASSERT_GT(sink.writes.size(), 1u);
  for (std::size_t i = 0; i + 1 < sink.writes.size(); ++i) EXPECT_EQ(sink.writes[i], 2048u);
  EXPECT_EQ(sink.text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  // The flat third costs one run; the noisy third one long literal run.
  EXPECT_EQ(sink.text.substr(24, 16), Words({64 * 16, 0xFF87CEEB}));

  for (const std::string& form : {sink.text, ReverseWordBytes(sink.text)}) {
    XCXMLImage back;
    StringSource source(form + "]]>");  // what follows the data stays unread
    back.Decode(source);
    EXPECT_EQ(Pixels(back), pixels);
    EXPECT_EQ(source.position, form.size());
    // The source is read in pieces of at most 2048 digits, even inside the long literal run.
    for (std::size_t request : source.requests) EXPECT_LE(request, 2048u);
  }
}

TEST(XCXMLImage, DecodeForcesAlphaAndKeepsColour) {
  StringSource source(Words({1, 3, 1, 1, 0x00ABCDEF, 2, 0x12345678, 0x7F000000}));
  XCXMLImage image;
  image.Decode(source);
  // The stored alpha values 00, 12 and 7F are all replaced by FF; the lower 24 bits stay.
  EXPECT_EQ(Pixels(image), (std::vector<unsigned int>{0xFFABCDEF, 0xFF345678, 0xFF000000}));
}

TEST(XCXMLImage, DecodeAcceptsEmptyRunsAndStopsWhenFull) {
  // A zero repeat, a zero literal, then the remaining pixels; nothing after.
  StringSource source(Words({1, 2, 1, 0, A, 0, 1, B, 1, C}));
  XCXMLImage image;
  image.Decode(source);
  // The empty repeat still carries its pixel word A, which is read and not used. The empty literal
  // carries none. Then repeat 1 B and literal 1 C fill the two pixels.
  EXPECT_EQ(Pixels(image), (std::vector<unsigned int>{B, C}));
  EXPECT_EQ(source.position, source.data.size());
}

TEST(XCXMLImage, DecodeOfZeroSizeHeaderGivesEmptyImage) {
  // With a width of 0 no run follows the header, so Decode must not ask for more, and the 2 x 2
  // pixels from before must go.
  StringSource source(Words({1, 0, 7}));
  XCXMLImage image(2, 2);
  image.Decode(source);
  EXPECT_EQ(image.GetWidth() * image.GetHeight(), 0u);
  EXPECT_EQ(image.GetData(), nullptr);
}

struct DecodeErrorCase {
  const char* name;
  std::string input;
  const char* error;
};

class DecodeErrorTest : public ::testing::TestWithParam<DecodeErrorCase> {};

TEST_P(DecodeErrorTest, FailsWithTextAndEmptyImage) {
  const DecodeErrorCase& c = GetParam();
  XCXMLImage image(3, 3);  // pixels from before must not survive a failed read
  StringSource source(c.input);
  try {
    image.Decode(source);
    FAIL() << "no error for " << c.name;
  } catch (const std::runtime_error& error) {
    // The texts are compared whole, so each case also fixes which check catches the input.
    EXPECT_STREQ(error.what(), c.error);
  }
  EXPECT_EQ(image.GetWidth(), 0u);
  EXPECT_EQ(image.GetHeight(), 0u);
  EXPECT_EQ(image.GetData(), nullptr);
}

const char* const kReadError = "XCXMLImage::ReadHex - Read stream error (assertion failed)";
const char* const kHexError = "XCXMLImage::ReadHex - Invalid hex value";
const char* const kWrongData = "IOrvImage::Read - Wrong data (assertion failed)";

// Some counts are chosen to slip past 32-bit arithmetic. 0x10000 * 0x10001 is 2^32 + 65536 and
// would wrap to 65536. After one pixel, a literal count of 0xFFFFFFFF would bring the sum back to
// 0. "AboveLimit" is 268,451,840 pixels, which fits in 32 bits but passes the default limit. The
// marker 00010000 is 1 in neither byte order, and lowercase digits are refused.
INSTANTIATE_TEST_SUITE_P(
    Errors, DecodeErrorTest,
    ::testing::Values(
        DecodeErrorCase{"Empty", "", kReadError},
        DecodeErrorCase{"HalfMarker", "0000", kReadError},
        DecodeErrorCase{"TruncatedHeader", Words({1, 2}), kReadError},
        DecodeErrorCase{"TruncatedRun", Words({1, 2, 2, 4}), kReadError},
        DecodeErrorCase{"TruncatedLiteral", Words({1, 2, 2, 1, A, 3, B, C}), kReadError},
        DecodeErrorCase{"LowercaseDigits", "00000001000000010000000100000001ff112233", kHexError},
        DecodeErrorCase{"LetterG", "0000000G", kHexError},
        DecodeErrorCase{"SpaceInside", "00000001 000000100000001", kHexError},
        DecodeErrorCase{"MarkerTwo", Words({2, 1, 1, 1, A}), "Unknown format"},
        DecodeErrorCase{"MarkerMixedOrder", "00010000" + Words({1, 1, 1, A}), "Unknown format"},
        DecodeErrorCase{"RepeatOvershoots", Words({1, 2, 2, 5, A}), kWrongData},
        DecodeErrorCase{"LiteralOvershoots", Words({1, 2, 2, 1, A, 4, B, C, A, B}), kWrongData},
        DecodeErrorCase{"HugeRepeatCount", Words({1, 2, 2, 0xFFFFFFFF, A}), kWrongData},
        DecodeErrorCase{"HugeLiteralCount", Words({1, 2, 2, 1, A, 0xFFFFFFFF}), kWrongData},
        DecodeErrorCase{"SizeProductOverflows32Bits", Words({1, 0x10000, 0x10001, 1, A}), kWrongData},
        DecodeErrorCase{"MaximalSize", Words({1, 0xFFFFFFFF, 0xFFFFFFFF, 1, A}), kWrongData},
        DecodeErrorCase{"AboveLimit", Words({1, 16385, 16384, 1, A}), kWrongData},
        DecodeErrorCase{"ReversedOvershoot", ReverseWordBytes(Words({1, 2, 2, 5, A})), kWrongData}),
    [](const ::testing::TestParamInfo<DecodeErrorCase>& info) { return std::string(info.param.name); });

TEST(XCXMLImage, DecodeLimitIsAdjustable) {
  const std::string text = Words({1, 4, 4, 16, A});
  XCXMLImage image;
  StringSource small(text);
  // The limit counts pixels and is inclusive: 4 x 4 = 16 fails under 15 and passes under 16.
  EXPECT_THROW(image.Decode(small, 15), std::runtime_error);
  StringSource exact(text);
  image.Decode(exact, 16);
  EXPECT_EQ(image.GetWidth(), 4u);
}

TEST(XCXMLImage, ShortWriteFailsEncodeAndWrite) {
  const std::vector<unsigned int> pixels = RenderingLike(64, 48);
  XCXMLImage image(64, 48, pixels.data());
  StringSink sink;
  // The first chunk of 2048 digits fits and the second is cut to 952, so the failure comes in the
  // middle of the text.
  sink.failAfter = 3000;
  try {
    image.Encode(sink);
    FAIL() << "short write not detected";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "XCXMLImage::WriteHex - Write stream error (assertion failed)");
  }
  StringSink failing;
  failing.failAfter = 10;
  // Write answers false where Encode throws, and also for a null stream.
  EXPECT_FALSE(image.Write(&failing, 1));
  StringSink good;
  EXPECT_TRUE(image.Write(&good, 1));
  EXPECT_EQ(good.text, Encode(image));
  EXPECT_FALSE(image.Write(nullptr, 0));
}

TEST(XCXMLImage, HexChunksHoldAtMost1024Bytes) {
  std::vector<unsigned char> bytes(2500);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  StringSink sink;
  XCXMLImage::WriteHex(sink, bytes.data(), bytes.size());
  // 2500 bytes split into 1024, 1024 and 452, and each byte takes two digits, so the last write is
  // 904.
  EXPECT_EQ(sink.writes, (std::vector<std::size_t>{2048, 2048, 904}));
  EXPECT_EQ(sink.text.substr(0, 8), "00070E15");

  StringSource source(sink.text);
  std::vector<unsigned char> back(bytes.size());
  XCXMLImage::ReadHex(source, back.data(), back.size());
  EXPECT_EQ(back, bytes);
  // Reading asks for the same pieces as writing made.
  EXPECT_EQ(source.requests, (std::vector<std::size_t>{2048, 2048, 904}));
}

TEST(XCXMLImage, CloneSharesAndDeleteReleases) {
  XCXMLImage* image = new XCXMLImage(1, 1);
  image->AddRef();
  // Clone copies nothing: it answers the same object with one more reference, so a change made
  // through one pointer shows through the other. Each pointer needs its own Delete.
  XCXMLImage* clone = image->Clone();
  EXPECT_EQ(clone, image);
  EXPECT_EQ(image->GetRefCount(), 2u);
  clone->Delete();
  EXPECT_EQ(image->GetRefCount(), 1u);
  image->Delete();  // last reference: destroyed (ASan reports a leak otherwise)
}

} // namespace
