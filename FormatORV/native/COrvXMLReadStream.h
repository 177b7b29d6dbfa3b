// Reads a data block through a 1024-byte window that keeps its last 512 bytes
// when it slides, so that the token reader can step back a few bytes. A read
// of a window or more with the window used up goes straight to the caller's
// buffer; the window then keeps the last 512 bytes of it.
//
// The bytes of the section can also be lent where the parser holds them
// (geometry blocks read that way); those cannot be stepped back over.
#pragma once
#include "CByteLender.h"
#include "COrvXMLStream.h"

namespace TandrelXML {
class CXMLReadStream;
}

namespace TdOrv {

class COrvXMLReadStream : public COrvXMLStream, public CByteLender {
public:
  explicit COrvXMLReadStream(TandrelXML::CXMLReadStream* source) : mSource(source) {}
  int read(void* buffer, int size) override;
  int getPosition() override { return mPosition; }
  // Only within the bytes still held in the window; raises otherwise.
  void setPosition(int position) override;
  int lend(const unsigned char** bytes) override;

  static constexpr int kWindow = 1024;
  static constexpr int kKeep = 512;

private:
  bool refill();
  // After a read past the window: the window holds the last kKeep bytes
  // delivered (fewer when fewer were ever delivered), all used up.
  void keepTail(const unsigned char* bytes, int count);

  TandrelXML::CXMLReadStream* mSource;
  int mPosition = 0;
  int mIndex = 0;
  int mFill = 0;
  unsigned char mWindow[kWindow];
};

} // namespace TdOrv
