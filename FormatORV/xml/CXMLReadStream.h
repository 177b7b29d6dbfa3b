// The byte source the parser reads from.
#pragma once

namespace TandrelXML {

class CXMLReadStream {
public:
  // Delivers up to `length` bytes; fewer than `length` means the stream has
  // ended (the parser never asks again after a short read).
  virtual int Read(void* buffer, int length) = 0;
  virtual ~CXMLReadStream() {}
};

} // namespace TandrelXML
