// Client-stream faces of the toolkit's streams, so that the legacy text
// readers and writers work on data blocks. The base does nothing.
#pragma once
#include "COrvStream.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvXMLStream : public TOrvFrontier<COrvStream> {
public:
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void*, int) override { return 0; }
  void write(const void*, int) override {}
  int getPosition() override { return 0; }
  void setPosition(int) override {}
};

} // namespace TdOrv
