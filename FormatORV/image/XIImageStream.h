// The byte streams the image codec writes its text to and reads it from. The
// library adapts its own streams (CDATA sections, client streams) to these.
#pragma once
#include <cstddef>

namespace Tandrel {

class XIImageWriteStream {
public:
  // Answers the number of bytes written; fewer than length is a failure.
  virtual std::size_t Write(const char* bytes, std::size_t length) = 0;

protected:
  ~XIImageWriteStream() = default;
};

class XIImageReadStream {
public:
  // Answers the number of bytes delivered; fewer than length means the
  // stream has ended.
  virtual std::size_t Read(char* buffer, std::size_t length) = 0;

protected:
  ~XIImageReadStream() = default;
};

} // namespace Tandrel
