// The toolkit's stream faces of a client stream.
#pragma once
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
