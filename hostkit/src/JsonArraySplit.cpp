#include "JsonArraySplit.h"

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

// Just past the value that starts at `at`: a string, an array or object with
// all it holds (brackets are counted, not matched: the parser checks them), or
// a scalar up to the next blank, comma or closing bracket.
size_t valueEnd(std::string_view text, size_t at) {
  if (at >= text.size()) return kNone;
  char c = text[at];
  if (c == '"') return stringEnd(text, at);
  if (c == '[' || c == '{') {
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
      unsigned char kind = kKinds.of[static_cast<unsigned char>(text[i])];
      if (kind == 0) continue;
      if (kind == 1) {
        i = stringEnd(text, i);
        if (i == kNone) return kNone;
        --i;
      } else if (kind == 2) {
        ++depth;
      } else if (--depth == 0) {
        return i + 1;
      }
    }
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
