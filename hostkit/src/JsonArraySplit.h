// Finds, without parsing, the entries of one array member of a JSON text's
// root object, so that a large model can be parsed an entry at a time in
// buffers that stay warm. Only the layout is found here: the parser still
// checks every byte (the root with the array emptied, then each entry).
#pragma once
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace HostKit {

struct JsonArraySplit {
  size_t begin = 0;  // the array's '['
  size_t end = 0;    // just past its ']'
  std::vector<std::pair<size_t, size_t>> entries;  // offset and length of each entry, blanks left out
};

// False unless the root object has the member `key` (spelled without escapes)
// exactly once and its value is an array; `limit` caps the number of entries.
bool splitRootArray(std::string_view text, std::string_view key, size_t limit, JsonArraySplit& split);

} // namespace HostKit
