// The content of one CDATA section, read straight from the parser's window:
// a `]` is held back while it may belong to the closing "]]>". Requests of
// 16 KB or more make the parser read its stream in 64 KB pieces.
#pragma once

#include "CXMLReadStream.h"

namespace TandrelXML {

class CXMLParser;

class CXMLCDataStream : public CXMLReadStream {
public:
  // Starts on the byte after "<![CDATA[".
  explicit CXMLCDataStream(CXMLParser& parser);

  // Delivers content until `length` bytes or the end of the section; 0 once
  // the section is done.
  int Read(void* buffer, int length) override;
  // Lends the run of content up to the next `]` from the parser's large
  // window (refilled in one large piece when used up; what is left of the
  // small window is moved there first); -1 at a `]` or while one is held
  // back.
  int Lend(const unsigned char** bytes) override;
  // Reads and drops what the reader left of the section.
  void Drain();
  bool IsDone() const { return mDone; }
  // True when the section ended with "]]>" (not with the end of input).
  bool IsClosed() const { return mClosed; }

private:
  // The next byte of the parser's window; `large`: refilled in one large
  // piece when it is used up.
  int NextByte(bool large = false);

  CXMLParser& mParser;
  int mChar;      // a byte to deliver after the released `]`, or -1
  int mPending;   // `]` held back, 0 to 2
  int mRelease;   // held `]` to deliver before anything else
  bool mDone;
  bool mClosed;
};

} // namespace TandrelXML
