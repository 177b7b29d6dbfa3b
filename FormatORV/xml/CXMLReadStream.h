// The byte source the parser reads from.
#pragma once

namespace TandrelXML {

class CXMLReadStream {
public:
  // Delivers up to `length` bytes; fewer than `length` means the stream has
  // ended (the parser never asks again after a short read).
  virtual int Read(void* buffer, int length) = 0;
  // Instead of a copy, the next bytes where they lie: their number (and
  // `*bytes`), valid until the next Read or Lend and readable kLendPadding
  // bytes past their end; 0 at the end of the stream; -1 when the stream
  // cannot lend them now (Read then delivers them).
  virtual int Lend(const unsigned char** bytes) {
    (void)bytes;
    return -1;
  }
  static const int kLendPadding = 128;
  virtual ~CXMLReadStream() {}
};

} // namespace TandrelXML
