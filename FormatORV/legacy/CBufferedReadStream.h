// A read-only view of a client stream that fetches it in large blocks, so
// that the legacy readers' byte-by-byte reads and their short steps back cost
// no call into the client's stream. Positions are those of the client stream;
// a position outside the bytes held is sought in the client stream.
#pragma once
#include <vector>

#include "COrvStream.h"

namespace TdOrv {

class CBufferedReadStream : public COrvStream {
public:
  explicit CBufferedReadStream(COrvStream* source);
  CBufferedReadStream(const CBufferedReadStream&) = delete;
  CBufferedReadStream& operator=(const CBufferedReadStream&) = delete;

  bool getName(char* buffer, int size) override { return mSource->getName(buffer, size); }
  COrvStream* openSecondary(const char* name, int forWriting) override {
    return mSource->openSecondary(name, forWriting);
  }
  // Owned by its creator, never by a reader.
  void release() override {}
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override;
  void write(const void*, int) override {}
  int getPosition() override { return mStart + static_cast<int>(mIndex); }
  void setPosition(int position) override;

  static constexpr std::size_t kBlock = 64 * 1024;
  // Bytes kept before the read position when the buffer is refilled.
  static constexpr std::size_t kKeep = 4 * 1024;

private:
  bool refill();

  COrvStream* mSource;
  std::vector<unsigned char> mBuffer;
  int mStart;            // client position of mBuffer[0]
  std::size_t mLength;   // bytes held
  std::size_t mIndex;    // next byte handed out
};

} // namespace TdOrv
