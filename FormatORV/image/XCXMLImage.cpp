/*
 * Turns pixels into hexadecimal text and back. Encode feeds a marker word 1, the width, the height
 * and then alternating repeat and literal runs to a CWordWriter, which passes its chunks to
 * WriteHex and needs a final Flush. Decode mirrors this through a CWordReader, whose ReadMarker
 * must run first because it settles the byte order of the words after it. Both sides must switch
 * run kind and stop at the last pixel in the same way, since the text carries no run tags and no
 * end mark.
 */
#include "XCXMLImage.h"

#include <algorithm>
#include <cstring>

#include "OrvRaise.h"

namespace Tandrel {
namespace {

// Must stay a multiple of 4: CWordWriter tests for exactly this fill level, reached after 256
// words.
constexpr std::size_t kChunkBytes = 1024;
constexpr std::size_t kChunkWords = kChunkBytes / 4;
constexpr unsigned int kAlpha = 0xFF000000u;
constexpr std::uint64_t kMaxRun = 0xFFFFFFFFu;

// Two digits per byte value, most significant first.
struct CHexDigits {
  char pairs[256][2]{};
  constexpr CHexDigits() {
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
      pairs[i][0] = digits[i >> 4];
      pairs[i][1] = digits[i & 15];
    }
  }
};
constexpr CHexDigits theDigits;

// The value of each digit character; 0xFF for anything but 0-9 and A-F.
struct CHexValues {
  unsigned char values[256]{};
  constexpr CHexValues() {
    // Valid digits stay below 16, so the upper four bits of 0xFF are what ReadHex tests to find a
    // bad one.
    for (unsigned char& value : values) value = 0xFF;
    for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<unsigned char>(i);
    for (int i = 0; i < 6; ++i) values['A' + i] = static_cast<unsigned char>(10 + i);
  }
};
constexpr CHexValues theValues;

// Collects words most significant byte first and hands them to WriteHex a
// chunk at a time.
class CWordWriter {
public:
  explicit CWordWriter(XIImageWriteStream& stream) : mStream(stream), mUsed(0) {}
  void Put(std::uint32_t word) {
    // A full buffer goes out only when the next word arrives, so the last chunk waits for an
    // explicit Flush.
    if (mUsed == kChunkBytes) Flush();
    unsigned char* out = mBytes + mUsed;
    out[0] = static_cast<unsigned char>(word >> 24);
    out[1] = static_cast<unsigned char>(word >> 16);
    out[2] = static_cast<unsigned char>(word >> 8);
    out[3] = static_cast<unsigned char>(word);
    mUsed += 4;
  }
  void Flush() {
    if (mUsed) XCXMLImage::WriteHex(mStream, mBytes, mUsed);
    mUsed = 0;
  }

private:
  XIImageWriteStream& mStream;
  std::size_t mUsed;
  unsigned char mBytes[kChunkBytes];
};

// Reads words in the order the marker announced.
class CWordReader {
public:
  explicit CWordReader(XIImageReadStream& stream) : mStream(stream), mLittleEndian(false) {}

  void ReadMarker() {
    unsigned char b[4];
    XCXMLImage::ReadHex(mStream, b, 4);
    // The digits 00000001 announce most significant byte first, 01000000 least significant byte
    // first.
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 1)
      mLittleEndian = false;
    else if (b[0] == 1 && b[1] == 0 && b[2] == 0 && b[3] == 0)
      mLittleEndian = true;
    else
      TdOrv::raiseError("Unknown format");
  }

  // Reads count (at most kChunkWords) words, each or-ed with orMask.
  void Read(std::uint32_t* out, std::size_t count, std::uint32_t orMask = 0) {
    // count * 4 must fit mBytes, which is why Decode splits long literals.
    XCXMLImage::ReadHex(mStream, mBytes, count * 4);
    const unsigned char* b = mBytes;
    if (mLittleEndian) {
      for (std::size_t i = 0; i < count; ++i, b += 4)
        out[i] = (std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0]) | orMask;
    } else {
      for (std::size_t i = 0; i < count; ++i, b += 4)
        out[i] = (std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3]) | orMask;
    }
  }

private:
  XIImageReadStream& mStream;
  bool mLittleEndian;
  unsigned char mBytes[kChunkBytes];
};

[[noreturn]] void WrongData() { TdOrv::raiseAssertion("IOrvImage::Read - Wrong data"); }

} // namespace

bool XCXMLImage::Write(XIImageWriteStream* stream, int /*indent*/) {
  if (!stream) return false;
  // An exception from Encode becomes false here; text already written stays in the stream.
  try {
    Encode(*stream);
    return true;
  } catch (...) {
    return false;
  }
}

// The pixels are shared, not copied, so a later change shows in every clone. Balance each Clone
// with one Delete.
XCXMLImage* XCXMLImage::Clone() {
  AddRef();
  return this;
}

void XCXMLImage::Delete() { Release(); }

void XCXMLImage::Encode(XIImageWriteStream& stream) const {
  const std::uint64_t width = GetWidth();
  const std::uint64_t height = GetHeight();
  if (width == 0 || height == 0) return;
  const std::uint64_t total = width * height;
  const unsigned int* pixels = GetData();

  CWordWriter writer(stream);
  writer.Put(1);
  writer.Put(static_cast<std::uint32_t>(width));
  writer.Put(static_cast<std::uint32_t>(height));

  // Runs longer than a count word holds are split; decoding gives the same
  // pixels because both kinds of run simply fill pixels in order.
  std::uint64_t i = 0;
  // Pixels A A B C C give repeat 2 A, literal 2 B C, repeat 1 C: the literal takes the first C of
  // the pair.
  while (i < total) {
    // Repeat run: the pixels equal to the first one.
    const unsigned int value = pixels[i];
    const std::uint64_t repeatEnd = std::min(total, i + kMaxRun);
    std::uint64_t j = i + 1;
    while (j < repeatEnd && pixels[j] == value) ++j;
    writer.Put(static_cast<std::uint32_t>(j - i));
    writer.Put(value);
    i = j;
    // No empty literal follows a repeat that reaches the end; Decode breaks at the same point.
    if (i == total) break;

    // Literal run: up to and including the first pixel equal to its
    // successor, or to the last pixel.
    const std::uint64_t literalLast = std::min(total, i + kMaxRun) - 1;
    // Staying below literalLast keeps pixels[k + 1] inside the image. The literal holds at least
    // one pixel even when k does not move.
    std::uint64_t k = i;
    while (k < literalLast && pixels[k] != pixels[k + 1]) ++k;
    writer.Put(static_cast<std::uint32_t>(k - i + 1));
    for (; i <= k; ++i) writer.Put(pixels[i]);
  }
  writer.Flush();
}

void XCXMLImage::Decode(XIImageReadStream& stream, std::uint64_t maxPixels) {
  try {
    CWordReader reader(stream);
    // Empty text, which is what Encode writes for an empty image, fails here as a read error.
    reader.ReadMarker();
    std::uint32_t size[2];
    reader.Read(size, 2);
    // Checked before allocating: the product cannot overflow in 64 bits, and
    // a size beyond the limit is treated as damaged data.
    const std::uint64_t total = std::uint64_t(size[0]) * size[1];
    if (total > maxPixels) WrongData();
    // Resize leaves the pixels unset; the loop below ends normally only once the runs have filled
    // them all.
    Resize(size[0], size[1], nullptr);

    std::uint32_t* pixels = GetData();
    std::uint64_t filled = 0;
    while (filled < total) {
      std::uint32_t run[2];
      reader.Read(run, 2);
      // Comparing with the room left keeps a damaged count from writing past the buffer. A count
      // of 0 passes and fills nothing.
      if (run[0] > total - filled) WrongData();
      std::fill_n(pixels + filled, run[0], run[1] | kAlpha);
      filled += run[0];
      if (filled == total) break;

      std::uint32_t literal;
      reader.Read(&literal, 1);
      if (literal > total - filled) WrongData();
      for (std::uint64_t left = literal; left != 0;) {
        // A literal of 600 pixels is read as 256, 256 and 88 words.
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunkWords));
        reader.Read(pixels + filled, count, kAlpha);
        filled += count;
        left -= count;
      }
    }
  } catch (...) {
    Clear();
    throw;
  }
}

void XCXMLImage::WriteHex(XIImageWriteStream& stream, const unsigned char* bytes, std::size_t count) {
  char digits[2 * kChunkBytes];
  while (count != 0) {
    const std::size_t chunk = std::min(count, kChunkBytes);
    for (std::size_t i = 0; i < chunk; ++i) std::memcpy(digits + 2 * i, theDigits.pairs[bytes[i]], 2);
    if (stream.Write(digits, 2 * chunk) != 2 * chunk)
      TdOrv::raiseAssertion("XCXMLImage::WriteHex - Write stream error");
    bytes += chunk;
    count -= chunk;
  }
}

void XCXMLImage::ReadHex(XIImageReadStream& stream, unsigned char* bytes, std::size_t count) {
  char digits[2 * kChunkBytes];
  while (count != 0) {
    const std::size_t chunk = std::min(count, kChunkBytes);
    if (stream.Read(digits, 2 * chunk) != 2 * chunk)
      TdOrv::raiseAssertion("XCXMLImage::ReadHex - Read stream error");
    unsigned char invalid = 0;
    for (std::size_t i = 0; i < chunk; ++i) {
      const unsigned char high = theValues.values[static_cast<unsigned char>(digits[2 * i])];
      const unsigned char low = theValues.values[static_cast<unsigned char>(digits[2 * i + 1])];
      // Bad digits are gathered over the whole chunk and tested once after the loop, so bytes
      // already holds unusable values when the error is raised.
      invalid |= high | low;
      // The digits "3F" give 3 << 4 | 15, which is 63.
      bytes[i] = static_cast<unsigned char>(high << 4 | low);
    }
    if (invalid & 0xF0) TdOrv::raiseError("XCXMLImage::ReadHex - Invalid hex value");
    bytes += chunk;
    count -= chunk;
  }
}

} // namespace Tandrel
