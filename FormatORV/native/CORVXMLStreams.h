// The toolkit's stream faces of a client stream.
#pragma once
#include "COrvStream.h"
#include "CXMLReadStream.h"
#include "TandrelXML.h"

namespace TdOrv {

class CORVXMLReadStream : public TandrelXML::CXMLReadStream {
public:
  explicit CORVXMLReadStream(COrvStream* stream) : mStream(stream) {}
  int Read(void* buffer, int length) override { return mStream->read(buffer, length); }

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
