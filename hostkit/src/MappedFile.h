// A regular file mapped read-only into memory, for parsers that read a large
// file in place. The bytes from size() up to readable() are readable too
// (the rest of the last page), which a parser's padding may use.
#pragma once
#include <cstddef>
#include <string>

namespace HostKit {

class MappedFile {
public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // False, with nothing mapped, unless path is a regular file of at least
  // one byte that could be mapped.
  bool open(const std::string& path);
  const char* data() const { return mData; }
  size_t size() const { return mSize; }
  size_t readable() const { return mReadable; }

private:
  const char* mData = nullptr;
  size_t mSize = 0;
  size_t mReadable = 0;
};

} // namespace HostKit
