// The light number reader of the point and polygon data blocks: one buffer
// over the block's stream (1024 bytes unless the reader is given another
// chunk size), no comments, no tokens, no per-number allocation.
// A number ends at a blank or at the end of the block; any other byte after
// it fails the read instead of being taken for a separator. Decimals read as
// the nearest double.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "IDocument.h"
#include "OrvTypes.h"

namespace TdOrv {

class CByteLender;
class COrvStream;

class CNumberReader {
public:
  // The source is not owned and must not be null. The source is asked for
  // `chunkSize` bytes at a time (at least 1).
  CNumberReader(IDocument* document, COrvStream* source, int chunkSize = kBufferSize);
  // A source that can lend its bytes (the same as `source`, which is read
  // whenever it does not lend them) is parsed where its bytes lie.
  CNumberReader(IDocument* document, COrvStream* source, int chunkSize, CByteLender* lender);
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
  // Up to `max` integers as readInt reads them, as long as each is a plain
  // one (optional sign, digits, a blank) lying in the buffer; stops without
  // consuming anything else. Returns how many were read.
  int readIntRun(int* out, int max);

  // The bytes of the buffer not read yet, for readers that take several
  // numbers at once; readable kReadAhead bytes past the end.
  const unsigned char* pending() const { return mBuffer + mIndex; }
  const unsigned char* pendingEnd() const { return mBuffer + mFill; }
  // Marks the pending bytes before `at` as read.
  void skipTo(const unsigned char* at) { mIndex = static_cast<int>(at - mBuffer); }
  // The read conversion readVector applies.
  void convert(COrvVector* v) {
    if (mDocument) mDocument->convertRead(v);
  }
  static constexpr int kReadAhead = 64;

  static constexpr int kBufferSize = 1024;

private:
  bool refill();
  void warn(const char* text);
  // The end of a number: a blank (consumed) or the end of the block.
  void endNumber(int c, const char* error);
  double slowDecimal(const char* text, int length);
  // A plain integer lying wholly in the buffer, with its blank: consumed and
  // true; otherwise nothing consumed and false.
  bool quickInt(int* value);

  IDocument* mDocument;
  COrvStream* mSource;
  CByteLender* mLender;
  int mChunk;
  std::vector<unsigned char> mStorage;  // the chunk and a few zero bytes behind it
  const unsigned char* mBuffer;         // mStorage, or the bytes lent
  int mIndex;
  int mFill;
  bool mEnded;
  std::string mLongText;  // the text of a number longer than the stack buffer
};

} // namespace TdOrv
