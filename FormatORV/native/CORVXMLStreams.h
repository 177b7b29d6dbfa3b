// The toolkit's stream faces of a client stream.
#pragma once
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
class CORVXMLWriteStream : public TandrelXML::XIXMLWriteStream {
public:
  explicit CORVXMLWriteStream(COrvStream* stream) : mStream(stream) {}
  int Write(const void* bytes, int length) override {
    mStream->write(bytes, length);
    return length;
  }

private:
  COrvStream* mStream;
};

} // namespace TdOrv
