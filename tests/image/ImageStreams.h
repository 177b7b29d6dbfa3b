// In-memory byte streams for the image codec tests.
#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "XIImageStream.h"

namespace ImageTest {

// Collects what is written; from failAfter bytes on, writes come up short.
class StringSink final : public Tandrel::XIImageWriteStream {
public:
  std::size_t Write(const char* bytes, std::size_t length) override {
    writes.push_back(length);
    std::size_t accepted = length;
    if (failAfter != std::string::npos)
      accepted = text.size() >= failAfter ? 0 : std::min(length, failAfter - text.size());
    text.append(bytes, accepted);
    return accepted;
  }
  std::string text;
  std::vector<std::size_t> writes;
  std::size_t failAfter = std::string::npos;
};

// Delivers a string; records the size of every request.
class StringSource final : public Tandrel::XIImageReadStream {
public:
  explicit StringSource(std::string bytes) : data(std::move(bytes)) {}
  std::size_t Read(char* buffer, std::size_t length) override {
    requests.push_back(length);
    const std::size_t count = std::min(length, data.size() - position);
    std::memcpy(buffer, data.data() + position, count);
    position += count;
    return count;
  }
  std::string data;
  std::size_t position = 0;
  std::vector<std::size_t> requests;
};

} // namespace ImageTest
