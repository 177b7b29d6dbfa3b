// The light number reader of the point and polygon data blocks: one 1024-byte
// buffer over the block's stream, no comments, no tokens, no allocation.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class COrvStream;
class IDocument;

class CNumberReader {
public:
  // The source is not owned and must not be null.
  CNumberReader(IDocument* document, COrvStream* source);
  CNumberReader(const CNumberReader&) = delete;
  CNumberReader& operator=(const CNumberReader&) = delete;

  // A byte, or -1 at the end.
  int nextByte() {
    if (mIndex == mFill && !refill()) return -1;
    return mBuffer[mIndex++];
  }
  // The next byte that is not a space, tab, line feed or carriage return.
  int nextNonBlank() {
    int c;
    do {
      c = nextByte();
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
  }
  // Steps back over the byte just returned by nextByte (not after -1).
  void unread() {
    if (mIndex > 0) --mIndex;
  }

  // An optionally signed integer; the byte after it is consumed.
  int readInt();
  // A decimal number without exponent, or "INF" / "NaN" (+-1e30 with a warning).
  double readDouble(bool* hadPoint);
  // Three numbers, then the document's read conversion.
  void readVector(COrvVector* out);

  static constexpr int kBufferSize = 1024;

private:
  bool refill();
  void warn(const char* text);

  IDocument* mDocument;
  COrvStream* mSource;
  unsigned char mBuffer[kBufferSize];
  int mIndex;
  int mFill;
  bool mEnded;
};

} // namespace TdOrv
