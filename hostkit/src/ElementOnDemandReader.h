// Reads one entry of a host model's "elements" straight into a HostElement
// with simdjson's On-Demand parser, for the plain form most large models are
// written in: bodies of vertices, an optional matrix and status, and polygons
// given by contours with optional material, texture, status and normal. It
// gives up on anything else (raw edges, convex parts, a member given twice or
// written with escapes, a value out of its range or of another type, any
// syntax error): the caller then reads that entry with the full reader, which
// names the fault. What it accepts it reads as the full reader does.
#pragma once
#if HOSTKIT_HAVE_SIMDJSON
#include <cstddef>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "HostModel.h"

namespace HostKit {

class ElementOnDemandReader {
public:
  // The entry is text[0, length); the bytes up to text + capacity are
  // readable (simdjson's padding is copied in when capacity leaves too little
  // room). False leaves element in no particular state.
  bool read(const char* text, size_t length, size_t capacity, HostElement& element);

  struct Sizes {
    size_t vertices = 0, polygons = 0, contours = 0, corners = 0;
  };

private:
  Sizes mLast;  // of the body read last
  simdjson::ondemand::parser mParser;
  simdjson::padded_string mCopy;
};

// Reads each entry (offset and length in text, readable up to text +
// readable) into elements[i], which must be empty, and sets done[i] when it
// was read. A large text is read by several readers at once, each on its own
// thread. Throws std::bad_alloc when memory ran out.
void readPlainElements(const char* text, size_t readable, const std::vector<std::pair<size_t, size_t>>& entries,
                       std::vector<HostElement>& elements, std::vector<char>& done);

} // namespace HostKit
#endif
