#include "ElementOnDemandReader.h"
#if HOSTKIT_HAVE_SIMDJSON
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <new>
#include <string_view>
#include <thread>
#include <utility>

#include <sched.h>

namespace HostKit {
namespace {

namespace od = simdjson::ondemand;
using simdjson::SUCCESS;

// The full reader's limits: entries of one array, polygon edges of a body.
constexpr size_t kMaxEntries = size_t(1) << 24;
constexpr size_t kMaxBodyEntries = INT32_MAX;

// A number as the full reader takes it: integers are read as integers and
// then widened (so "-0" is 0), anything else as a double.
bool number(od::value value, double& out) {
  od::number n;
  if (value.get_number().get(n) != SUCCESS) return false;
  switch (n.get_number_type()) {
  case od::number_type::signed_integer: out = static_cast<double>(n.get_int64()); break;
  case od::number_type::unsigned_integer: out = static_cast<double>(n.get_uint64()); break;
  default: out = n.get_double(); break;
  }
  return std::isfinite(out);
}

bool int32(od::value value, Int32& out) {
  int64_t v = 0;
  if (value.get_int64().get(v) != SUCCESS || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<Int32>(v);
  return true;
}

// Exactly n numbers.
bool numbers(od::value value, double* out, size_t n) {
  od::array list;
  if (value.get_array().get(list) != SUCCESS) return false;
  size_t i = 0;
  for (auto entry : list) {
    od::value item;
    if (entry.get(item) != SUCCESS || i == n || !number(item, out[i])) return false;
    ++i;
  }
  return i == n;
}

// A member name seen once in an object: its bit in seen.
bool once(unsigned& seen, unsigned bit) {
  if (seen & bit) return false;
  seen |= bit;
  return true;
}

bool readContours(od::value value, HostBody& body, int64_t& highest) {
  od::array contours;
  if (value.get_array().get(contours) != SUCCESS) return false;
  size_t n = 0;
  for (auto entry : contours) {
    od::value contour;
    od::array vertices;
    if (entry.get(contour) != SUCCESS || contour.get_array().get(vertices) != SUCCESS || ++n > kMaxEntries) return false;
    body.addContour();
    const size_t begin = body.contourVertices.size();
    for (auto item : vertices) {
      int64_t v = 0;
      if (item.get_int64().get(v) != SUCCESS || v < 0 || v > INT32_MAX) return false;
      if (v > highest) highest = v;
      body.contourVertices.push_back(static_cast<Int32>(v));
    }
    const size_t size = body.contourVertices.size() - begin;
    if (size < 2 || size > kMaxEntries) return false;
  }
  return n > 0;
}

bool readPolygon(od::value value, HostBody& body, int64_t& highest) {
  od::object members;
  if (value.get_object().get(members) != SUCCESS) return false;
  HostPolygon& polygon = body.addPolygon();
  unsigned seen = 0;
  for (auto entry : members) {
    od::field member;
    if (std::move(entry).get(member) != SUCCESS) return false;
    // Names are compared as written: one written with escapes is left to the walk.
    const od::raw_json_string key = member.key();
    od::value item = member.value();
    bool read = false;
    if (key.unsafe_is_equal("contours")) {
      read = once(seen, 1) && readContours(item, body, highest);
    } else if (key.unsafe_is_equal("material")) {
      read = once(seen, 2) && int32(item, polygon.material);
    } else if (key.unsafe_is_equal("texture")) {
      read = once(seen, 4) && int32(item, polygon.texture);
    } else if (key.unsafe_is_equal("status")) {
      read = once(seen, 8) && int32(item, polygon.statusFlags);
    } else if (key.unsafe_is_equal("normal")) {
      double n[3];
      read = once(seen, 16) && numbers(item, n, 3);
      polygon.normal = {n[0], n[1], n[2]};
      polygon.normalGiven = true;
    }
    if (!read) return false;
  }
  return (seen & 1) != 0;
}

bool readBody(od::value value, HostBody& body, const ElementOnDemandReader::Sizes& hint) {
  od::object members;
  if (value.get_object().get(members) != SUCCESS) return false;
  unsigned seen = 0;
  int64_t highest = -1;  // the highest vertex number of the contours
  for (auto entry : members) {
    od::field member;
    if (std::move(entry).get(member) != SUCCESS) return false;
    // Names are compared as written: one written with escapes is left to the walk.
    const od::raw_json_string key = member.key();
    od::value item = member.value();
    if (key.unsafe_is_equal("vertices")) {
      od::array list;
      if (!once(seen, 1) || item.get_array().get(list) != SUCCESS) return false;
      body.vertices.reserve(hint.vertices);
      for (auto vertex : list) {
        od::value point;
        double p[3];
        if (vertex.get(point) != SUCCESS || !numbers(point, p, 3)) return false;
        body.vertices.push_back({p[0], p[1], p[2]});
      }
      if (body.vertices.size() > kMaxEntries) return false;
    } else if (key.unsafe_is_equal("polygons")) {
      od::array list;
      if (!once(seen, 2) || item.get_array().get(list) != SUCCESS) return false;
      body.polygons.reserve(hint.polygons);
      body.contourStart.reserve(hint.contours);
      body.contourVertices.reserve(hint.corners);
      for (auto polygon : list) {
        od::value p;
        if (polygon.get(p) != SUCCESS || !readPolygon(p, body, highest)) return false;
      }
      if (body.polygons.size() > kMaxEntries) return false;
    } else if (key.unsafe_is_equal("matrix")) {
      od::array rows;
      if (!once(seen, 4) || item.get_array().get(rows) != SUCCESS) return false;
      size_t r = 0;
      for (auto entry : rows) {
        od::value row;
        if (entry.get(row) != SUCCESS || r == 3 || !numbers(row, body.matrix[r], 4)) return false;
        ++r;
      }
      if (r != 3) return false;
    } else if (key.unsafe_is_equal("status")) {
      if (!once(seen, 8) || !int32(item, body.status)) return false;
    } else {
      return false;
    }
  }
  if (!(seen & 1) || highest >= static_cast<int64_t>(body.vertices.size()) ||
      body.contourVertices.size() + body.contourStart.size() > kMaxBodyEntries)
    return false;
  body.build();
  return true;
}

} // namespace

bool ElementOnDemandReader::read(const char* text, size_t length, size_t capacity, HostElement& element) {
  od::document document;
  simdjson::error_code error;
  if (capacity < length || capacity - length < simdjson::SIMDJSON_PADDING) {
    mCopy = simdjson::padded_string(text, length);
    error = mParser.iterate(mCopy).get(document);
  } else {
    error = mParser.iterate(text, length, capacity).get(document);
  }
  od::object members;
  if (error != SUCCESS || document.get_object().get(members) != SUCCESS) return false;
  bool bodies = false;
  for (auto entry : members) {
    od::field member;
    if (std::move(entry).get(member) != SUCCESS) return false;
    // Names are compared as written: one written with escapes is left to the walk.
    const od::raw_json_string key = member.key();
    od::value item = member.value();
    od::array list;
    if (!key.unsafe_is_equal("bodies") || bodies || item.get_array().get(list) != SUCCESS) return false;
    bodies = true;
    for (auto body : list) {
      od::value b;
      bool null = false;
      if (body.get(b) != SUCCESS || b.is_null().get(null) != SUCCESS) return false;
      HostBody& read = element.bodies.emplace_back();
      if (null) {
        read.present = false;
      } else {
        // Bodies of a model tend to be alike: room for one like the last,
        // as far as the entry's text can hold it.
        Sizes hint{std::min(mLast.vertices, length / 8), std::min(mLast.polygons, length / 21),
                   std::min(mLast.contours, length / 8), std::min(mLast.corners, length / 2)};
        if (!readBody(b, read, hint)) return false;
        mLast = {read.vertices.size(), read.polygons.size(), read.contourStart.size(), read.contourVertices.size()};
      }
    }
    if (element.bodies.size() > kMaxEntries) return false;
  }
  // The entry ends where its outer object does (the caller found its end by
  // counting brackets), so nothing can follow the object within it.
  return true;
}

namespace {

// The processors this process may run on.
unsigned processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

void readPlainElements(const char* text, size_t readable, const std::vector<std::pair<size_t, size_t>>& entries,
                       std::vector<HostElement>& elements, std::vector<char>& done) {
  // Threads pay from about a megabyte of text each; past eight they gain
  // little, the model's fresh memory being the limit.
  constexpr size_t kBytesPerThread = size_t(1) << 20;
  constexpr unsigned kMostThreads = 8;
  size_t bytes = 0;
  for (const auto& entry : entries) bytes += entry.second;
  unsigned threads = std::min(processors(), kMostThreads);
  threads = static_cast<unsigned>(std::min<size_t>({threads, entries.size(), bytes / kBytesPerThread + 1}));

  std::atomic<size_t> next{0};
  std::atomic<bool> outOfMemory{false};
  auto work = [&] {
    try {
      ElementOnDemandReader reader;
      for (size_t i = next++; i < entries.size() && !outOfMemory; i = next++)
        done[i] = reader.read(text + entries[i].first, entries[i].second, readable - entries[i].first, elements[i]);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::exception&) {
    // Fewer threads (none when none can be started): this one reads the rest.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  if (outOfMemory) throw std::bad_alloc();
}

} // namespace HostKit
#endif
