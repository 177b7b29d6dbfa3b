#include "JsonArraySplit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace HostKit {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// Just past the string whose opening quote is at `at`.
size_t stringEnd(std::string_view text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') ++i;
    else if (text[i] == '"') return i + 1;
  }
  return kNone;
}

// What the scan of a nested value looks at: 1 a quote, 2 an opening, 3 a closing bracket.
struct Kinds {
  unsigned char of[256] = {};
  Kinds() {
    of[static_cast<unsigned char>('"')] = 1;
    of[static_cast<unsigned char>('[')] = of[static_cast<unsigned char>('{')] = 2;
    of[static_cast<unsigned char>(']')] = of[static_cast<unsigned char>('}')] = 3;
  }
};
const Kinds kKinds;

#if defined(__SSE2__)
// The bits set in a 16-bit mask, a byte at a time.
struct BitCounts {
  unsigned char of[256] = {};
  BitCounts() {
    for (int i = 1; i < 256; ++i) of[i] = static_cast<unsigned char>(of[i >> 1] + (i & 1));
  }
};
const BitCounts kBitCounts;

int bits(unsigned x) { return kBitCounts.of[x & 0xFFu] + kBitCounts.of[x >> 8]; }

unsigned maskOf(__m128i equal) { return static_cast<unsigned>(_mm_movemask_epi8(equal)); }
#endif

// Just past the value that starts at `at`: a string, an array or object with
// all it holds (brackets are counted, not matched: the parser checks them), or
// a scalar up to the next blank, comma or closing bracket.
size_t valueEnd(std::string_view text, size_t at) {
  if (at >= text.size()) return kNone;
  char c = text[at];
  if (c == '"') return stringEnd(text, at);
  if (c == '[' || c == '{') {
    int depth = 0;
    size_t i = at;
    // One byte: false when the value ends or cannot end (i is then set past
    // it, or to kNone).
    auto step = [&]() {
      unsigned char kind = kKinds.of[static_cast<unsigned char>(text[i])];
      if (kind == 1) {
        i = stringEnd(text, i);
        return i != kNone;
      }
      ++i;
      if (kind == 2) ++depth;
      else if (kind == 3 && --depth == 0) return false;
      return true;
    };
#if defined(__SSE2__)
    // Sixteen bytes at a time while no backslash comes and too few brackets
    // close outside strings for the value to end: only the depth changes,
    // and whether a string runs on into the next sixteen.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i fold = _mm_set1_epi8(0x20);  // '[' and ']' become '{' and '}'
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    bool inString = false;
    while (i + 16 <= text.size()) {
      __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      if (maskOf(_mm_cmpeq_epi8(bytes, backslash)) == 0) {
        __m128i folded = _mm_or_si128(bytes, fold);
        // Set from each opening quote up to its closing one (first as if
        // no string ran into these sixteen, which keeps the loop's own
        // dependency short).
        unsigned inside = maskOf(_mm_cmpeq_epi8(bytes, quote));
        inside ^= inside << 1;
        inside ^= inside << 2;
        inside ^= inside << 4;
        inside ^= inside << 8;
        inside = (inside ^ (0u - static_cast<unsigned>(inString))) & 0xFFFFu;
        const unsigned closes = maskOf(_mm_cmpeq_epi8(folded, close)) & ~inside;
        const unsigned opens = maskOf(_mm_cmpeq_epi8(folded, open)) & ~inside;
        const int closing = bits(closes);
        if (depth > closing) {
          depth += bits(opens) - closing;
          inString = (inside >> 15) != 0;
          i += 16;
          continue;
        }
      }
      // Byte by byte through these sixteen, from the end of a string that runs into them.
      if (inString) {
        i = stringEnd(text, i - 1);
        if (i == kNone) return kNone;
        inString = false;
        continue;
      }
      for (size_t end = i + 16; i < end;)
        if (!step()) return i;
    }
    if (inString) {
      i = stringEnd(text, i - 1);
      if (i == kNone) return kNone;
    }
#endif
    while (i < text.size())
      if (!step()) return i;
    return kNone;
  }
  size_t i = at;
  while (i < text.size() && !isBlank(text[i]) && text[i] != ',' && text[i] != ']' && text[i] != '}') ++i;
  return i;
}

// The entries of the array whose '[' is at `at`; just past its ']', or kNone.
size_t splitArray(std::string_view text, size_t at, size_t limit, JsonArraySplit& split) {
  size_t i = skipBlanks(text, at + 1);
  if (i < text.size() && text[i] == ']') return i + 1;
  while (i < text.size()) {
    size_t end = valueEnd(text, i);
    if (end == kNone || end == i) return kNone;
    if (split.entries.size() == limit) return kNone;
    split.entries.emplace_back(i, end - i);
    i = skipBlanks(text, end);
    if (i >= text.size()) return kNone;
    if (text[i] == ']') return i + 1;
    if (text[i] != ',') return kNone;
    i = skipBlanks(text, i + 1);
  }
  return kNone;
}

} // namespace

bool splitRootArray(std::string_view text, std::string_view key, size_t limit, JsonArraySplit& split) {
  split = JsonArraySplit();
  size_t i = skipBlanks(text, 0);
  if (i >= text.size() || text[i] != '{') return false;
  bool found = false;
  i = skipBlanks(text, i + 1);
  while (i < text.size() && text[i] == '"') {
    size_t nameEnd = stringEnd(text, i);
    if (nameEnd == kNone) return false;
    std::string_view name = text.substr(i + 1, nameEnd - i - 2);
    i = skipBlanks(text, nameEnd);
    if (i >= text.size() || text[i] != ':') return false;
    i = skipBlanks(text, i + 1);
    if (name == key) {
      if (found || i >= text.size() || text[i] != '[') return false;
      found = true;
      split.begin = i;
      i = splitArray(text, i, limit, split);
      split.end = i;
    } else {
      i = valueEnd(text, i);
    }
    if (i == kNone) return false;
    i = skipBlanks(text, i);
    if (i >= text.size()) return false;
    if (text[i] == '}') return found;
    if (text[i] != ',') return false;
    i = skipBlanks(text, i + 1);
  }
  return false;
}

} // namespace HostKit
