// The light number reader of the point and polygon data blocks: one 1024-byte
// buffer over the block's stream, no comments, no tokens, no allocation.
// A number ends at a blank or at the end of the block; any other byte after
// it fails the read instead of being taken for a separator. Decimals read as
// the nearest double.
#pragma once
#include <string>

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

  // An optionally signed integer (saturated to the int range); the blank
  // after it is consumed.
  int readInt();
  // A decimal number without exponent, or "INF" / "NaN" (+-1e30 with a
  // warning); the blank after it is consumed.
  double readDouble(bool* hadPoint);
  // True when only blanks are left.
  bool atEnd() {
    int c = nextNonBlank();
    if (c == -1) return true;
    unread();
    return false;
  }
  // Three numbers, then the document's read conversion.
  void readVector(COrvVector* out);

  static constexpr int kBufferSize = 1024;

private:
  bool refill();
  void warn(const char* text);
  // The end of a number: a blank (consumed) or the end of the block.
  void endNumber(int c, const char* error);
  double slowDecimal(const char* text, int length);

  IDocument* mDocument;
  COrvStream* mSource;
  unsigned char mBuffer[kBufferSize];
  int mIndex;
  int mFill;
  bool mEnded;
  std::string mLongText;  // the text of a number longer than the stack buffer
};

} // namespace TdOrv
