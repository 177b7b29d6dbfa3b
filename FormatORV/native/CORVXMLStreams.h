// The toolkit's stream faces of a client stream.
#pragma once
#include <cstring>
#include <memory>
#include <string>

#include "COrvStream.h"
#include "CXMLReadStream.h"
#include "TandrelXML.h"

namespace TdOrv {

class CORVXMLReadStream : public TandrelXML::CXMLReadStream {
public:
  explicit CORVXMLReadStream(COrvStream* stream) : mStream(stream) {}
  // Short reads mean the end to the parser, so keep asking until the client
  // stream has given all bytes asked for or says it has none left.
  int Read(void* buffer, int length) override {
    char* out = static_cast<char*>(buffer);
    int total = 0;
    while (total < length) {
      int got = mStream->read(out + total, length - total);
      if (got <= 0) break;
      total += got;
    }
    return total;
  }

private:
  COrvStream* mStream;
};

// Reads a client stream twice without seeking far back: the bytes of the
// first pass are kept (up to kMaxKept) and served again to the second pass,
// so that streams which can only step back a little still read documents.
class CORVReplayReadStream : public TandrelXML::CXMLReadStream {
public:
  static constexpr std::size_t kMaxKept = 1 << 20;

  CORVReplayReadStream(COrvStream* stream, int start) : mSource(stream), mStart(start) {}
  int Read(void* buffer, int length) override {
    char* out = static_cast<char*>(buffer);
    int total = 0;
    if (mReplaying) {
      while (total < length && mNext < mKept.size()) out[total++] = mKept[mNext++];
      if (mNext == mKept.size() && mKept.size() > 0) {
        mKept.clear();
        mKept.shrink_to_fit();
        mNext = 0;
      }
    }
    int got = mSource.Read(out + total, length - total);
    if (!mReplaying && !mOverflow) {
      if (mKept.size() + static_cast<std::size_t>(got) > kMaxKept)
        mOverflow = true;
      else
        mKept.append(out + total, static_cast<std::size_t>(got));
    }
    return total + got;
  }
  // Starts the second pass: replays the kept bytes, or goes back to the
  // start when the first pass read more than it could keep.
  void rewind(COrvStream* stream) {
    mReplaying = true;
    mNext = 0;
    if (mOverflow) {
      mKept.clear();
      stream->setPosition(mStart);
    }
  }

private:
  CORVXMLReadStream mSource;
  int mStart;
  std::string mKept;
  std::size_t mNext = 0;
  bool mReplaying = false;
  bool mOverflow = false;
};

// Reports every write as complete: stream failures are the client's to report.
// The document's many small pieces are gathered into kBufferSize bytes before
// they go to the client, so that a client stream over a small system buffer
// (a FILE* has 4 KB) is called with 64 KB at a time; pieces of that size or
// more go straight on. The rest goes out on flush() and when the adapter ends.
class CORVXMLWriteStream : public TandrelXML::XIXMLWriteStream {
public:
  static constexpr int kBufferSize = 65536;

  explicit CORVXMLWriteStream(COrvStream* stream) : mStream(stream) {}
  ~CORVXMLWriteStream() override {
    try {
      flush();
    } catch (...) {
    }
  }
  CORVXMLWriteStream(const CORVXMLWriteStream&) = delete;
  CORVXMLWriteStream& operator=(const CORVXMLWriteStream&) = delete;

  int Write(const void* bytes, int length) override {
    if (length <= 0) return length;
    if (length >= kBufferSize) {
      flush();
      mStream->write(bytes, length);
      return length;
    }
    if (!mBuffer) mBuffer.reset(new char[kBufferSize]);
    // Fill the buffer up; what does not fit starts the next one.
    const char* from = static_cast<const char*>(bytes);
    int left = length;
    while (left > 0) {
      int take = kBufferSize - mBuffered < left ? kBufferSize - mBuffered : left;
      std::memcpy(mBuffer.get() + mBuffered, from, static_cast<std::size_t>(take));
      mBuffered += take;
      from += take;
      left -= take;
      if (mBuffered == kBufferSize) flush();
    }
    return length;
  }

  void flush() {
    if (mBuffered == 0) return;
    int n = mBuffered;
    mBuffered = 0;
    mStream->write(mBuffer.get(), n);
  }

private:
  COrvStream* mStream;
  std::unique_ptr<char[]> mBuffer;
  int mBuffered = 0;
};

} // namespace TdOrv
