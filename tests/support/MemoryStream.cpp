/*
 * Implements an in-memory stream with one position shared by reading and writing, plus a second
 * counter for the furthest position reached, which decides how far back a seek may go. Opening a
 * secondary stream gives either a reader over a stored string or a writer that puts its bytes into
 * a map when released. Both are heap objects that end with release().
 */
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace OrvTest {
namespace {

// A written secondary stream that stores its bytes into the parent's map on release.
class SecondaryWriter : public MemoryStream {
public:
  SecondaryWriter(std::map<std::string, std::string>* sink, std::string key) : mSink(sink), mKey(std::move(key)) {}
  void release() override {
    // The map entry appears only at release; with a null sink the bytes are dropped.
    if (mSink) (*mSink)[mKey] = bytes();
    delete this;
  }

private:
  std::map<std::string, std::string>* mSink;
  std::string mKey;
};

} // namespace

bool MemoryStream::getName(char* buffer, int size) {
  // The name needs room for its terminator: "memory.orv" has 10 characters, so size must be at
  // least 11.
  if (!buffer || size <= static_cast<int>(name.size())) return false;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return true;
}

TdOrv::COrvStream* MemoryStream::openSecondary(const char* secondaryName, int forWriting) {
  std::string key = secondaryName ? secondaryName : "";
  // Recorded before the lookup, so names that are not found are listed too.
  openedSecondaries.push_back(key);
  if (forWriting) return new SecondaryWriter(writtenSecondaries, key);
  auto it = secondaries.find(key);
  if (it == secondaries.end()) return nullptr;
  MemoryStream* stream = new MemoryStream(it->second);
  stream->name = key;
  return stream;
}

int MemoryStream::read(void* buffer, int size) {
  if (size <= 0 || mPosition >= mBytes.size()) return 0;
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), mBytes.size() - mPosition);
  if (maxChunk > 0) n = std::min<std::size_t>(n, static_cast<std::size_t>(maxChunk));
  std::memcpy(buffer, mBytes.data() + mPosition, n);
  mPosition += n;
  mFurthest = std::max(mFurthest, mPosition);
  return static_cast<int>(n);
}

void MemoryStream::write(const void* data, int size) {
  if (size <= 0) return;
  const char* bytes = static_cast<const char*>(data);
  if (mPosition == mBytes.size()) {
    mBytes.append(bytes, static_cast<std::size_t>(size));
  } else {
    std::size_t end = mPosition + static_cast<std::size_t>(size);
    // An overwrite may run past the end: 5 bytes at position 8 of 10 grow the string to 13.
    if (end > mBytes.size()) mBytes.resize(end);
    std::memcpy(&mBytes[mPosition], bytes, static_cast<std::size_t>(size));
  }
  mPosition += static_cast<std::size_t>(size);
  mFurthest = std::max(mFurthest, mPosition);
}

void MemoryStream::setPosition(int position) {
  if (position < 0) {
    seekRefused = true;
    return;
  }
  std::size_t target = static_cast<std::size_t>(position);
  // With mFurthest 100 and maxSeekBack 16, position 84 is accepted and 83 is refused.
  if (maxSeekBack >= 0 && target + static_cast<std::size_t>(maxSeekBack) < mFurthest) {
    seekRefused = true;
    return;
  }
  mPosition = std::min(target, mBytes.size());
}

} // namespace OrvTest
