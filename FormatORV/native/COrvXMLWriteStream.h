// Buffers the bytes of a data block in 2048-byte chunks on their way to the
// XML writer's stream; the rest is flushed when the adapter is destroyed.
#pragma once
#include "COrvXMLStream.h"
#include "TandrelXML.h"

namespace TdOrv {

class COrvXMLWriteStream : public COrvXMLStream {
public:
  explicit COrvXMLWriteStream(TandrelXML::XIXMLWriteStream* target) : mTarget(target) {}
  ~COrvXMLWriteStream() override;
  void write(const void* data, int size) override;
  void flush();

  static constexpr int kBufferSize = 2048;

private:
  TandrelXML::XIXMLWriteStream* mTarget;
  char mBuffer[kBufferSize];
  int mBuffered = 0;
};

} // namespace TdOrv
