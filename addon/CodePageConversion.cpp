/*
 * Converts text to and from UTF-16 for Windows-1252 and UTF-8 with tables and bit arithmetic. Each
 * direction reads its input once and pushes units into a sink, which either stores them or, with a
 * null output, merely counts them. Measuring and writing therefore share one path and agree on the
 * size. A full sink remembers the failure, and the public functions turn that into 0.
 */
#include "CodePageConversion.h"

namespace VEL {
namespace {

// Code points of Windows-1252 bytes 0x80 to 0x9F; the five the code page leaves
// undefined map to the control character of the same value.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool is1252(unsigned codePage) { return codePage == kSystemCodePage || codePage == kWindows1252; }

// Counts units as they would be written; fails when out is given and full.
class Sink {
public:
  template <typename T>
  Sink(T* out, std::size_t size) : mOut(out), mSize(size) {}
  std::size_t count() const { return mCount; }
  bool failed() const { return mFailed; }

protected:
  // Untyped so that both sinks can share this base; each put casts it back to the unit type its
  // own constructor took.
  void* mOut;
  std::size_t mSize;
  std::size_t mCount = 0;
  bool mFailed = false;
};

class Utf16Sink : public Sink {
public:
  Utf16Sink(char16_t* out, std::size_t size) : Sink(out, size) {}
  void put(char16_t unit) {
    if (mOut != nullptr) {
      if (mCount >= mSize) {
        mFailed = true;
        return;
      }
      static_cast<char16_t*>(mOut)[mCount] = unit;
    }
    ++mCount;
  }
  void putCodePoint(char32_t c) {
    if (c >= 0x10000) {
      // The 20 bits left are split over two units: U+1F600 leaves 0xF600, giving 0xD83D and
      // 0xDE00.
      c -= 0x10000;
      put(static_cast<char16_t>(0xD800 + (c >> 10)));
      put(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      put(static_cast<char16_t>(c));
    }
  }
};

class ByteSink : public Sink {
public:
  ByteSink(char* out, std::size_t size) : Sink(out, size) {}
  void put(unsigned char byte) {
    if (mOut != nullptr) {
      if (mCount >= mSize) {
        mFailed = true;
        return;
      }
      static_cast<char*>(mOut)[mCount] = static_cast<char>(byte);
    }
    ++mCount;
  }
};

void decodeUtf8(const unsigned char* s, std::size_t n, Utf16Sink& sink) {
  std::size_t i = 0;
  while (i < n) {
    unsigned char b = s[i];
    if (b < 0x80) {
      sink.put(b);
      ++i;
      continue;
    }
    // The lead byte tells how many bytes follow. A stray continuation byte (0x80 to 0xBF) gets 0
    // and is refused below.
    std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t minimum = extra == 3 ? 0x10000 : extra == 2 ? 0x800 : 0x80;
    // The length test keeps s[i + extra] inside the input; lead bytes from 0xF5 up could only
    // encode values above U+10FFFF.
    bool ok = extra != 0 && b < 0xF5 && n - i > extra;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC it leaves 0x02, and the two
    // following bytes bring c to 0x82 and then 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (s[i + k] & 0x3F);
    }
    // Refuses overlong forms such as C0 80, values past U+10FFFF and encoded surrogates.
    if (ok && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      sink.put(0xFFFD);
      // Only the bad lead byte is skipped, so a valid character after it survives: E2 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    sink.putCodePoint(c);
    i += extra + 1;
  }
}

void encodeUtf8(char32_t c, ByteSink& sink) {
  if (c < 0x80) {
    sink.put(static_cast<unsigned char>(c));
  } else if (c < 0x800) {
    sink.put(static_cast<unsigned char>(0xC0 | (c >> 6)));
    sink.put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    sink.put(static_cast<unsigned char>(0xE0 | (c >> 12)));
    sink.put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
    sink.put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
  } else {
    sink.put(static_cast<unsigned char>(0xF0 | (c >> 18)));
    sink.put(static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
    sink.put(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
    sink.put(static_cast<unsigned char>(0x80 | (c & 0x3F)));
  }
}

unsigned char to1252(char32_t c) {
  // Outside 0x80 to 0x9F the byte equals the code point; the rest needs a table search, where
  // U+20AC is found at place 0 and gives 0x80.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c) return static_cast<unsigned char>(0x80 + k);
  return '?';
}

} // namespace

std::size_t multiByteToUtf16(unsigned codePage, const char* text, std::size_t length, char16_t* out,
                             std::size_t outSize) {
  if (text == nullptr || length == 0) return 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  Utf16Sink sink(out, outSize);
  if (is1252(codePage)) {
    for (std::size_t i = 0; i < length; ++i) sink.put(s[i] >= 0x80 && s[i] < 0xA0 ? kHigh[s[i] - 0x80] : s[i]);
  } else if (codePage == kUtf8CodePage) {
    decodeUtf8(s, length, sink);
  } else {
    return 0;
  }
  // On failure the output may already hold the units that fitted; only the 0 tells the caller to
  // discard them.
  return sink.failed() ? 0 : sink.count();
}

std::size_t utf16ToMultiByte(unsigned codePage, const char16_t* text, std::size_t length, char* out,
                             std::size_t outSize) {
  if (text == nullptr || length == 0) return 0;
  if (!is1252(codePage) && codePage != kUtf8CodePage) return 0;
  ByteSink sink(out, outSize);
  for (std::size_t i = 0; i < length; ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Reverses the split into surrogates: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
      // U+1F600. The extra step of i consumes the second unit.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (codePage == kUtf8CodePage) encodeUtf8(c, sink);
    else sink.put(to1252(c));
  }
  return sink.failed() ? 0 : sink.count();
}

} // namespace VEL
