// The toolkit's event parser: reads a document from a CXMLReadStream through
// a 1024-byte window (larger inside long CDATA sections) and reports each construct to a virtual callback. The
// grammar is a lenient subset of XML: bytes in, bytes out, five named
// entities plus character references, end-tag names not checked, and CDATA
// sections streamed to OnCData instead of buffered.
//
// Every failure is a std::runtime_error; a callback may throw to end the
// parse and its exception passes through Parse unchanged. After a failure
// the parser can be used again.
#pragma once

#include <vector>

#include "CXMLBuffer.h"
#include "CXMLReadStream.h"

namespace TandrelXML {

class CXMLParser {
public:
  // Deepest nesting of elements accepted (deeper input is refused, so that
  // trees built from untrusted input stay within what recursion can walk).
  static const int kMaxDepth = 4096;
  // The piece of the stream read at once inside a long CDATA section that is
  // read with requests of 16 KB or more.
  static const int kLargeRead = 1 << 16;

  CXMLParser();
  virtual ~CXMLParser();
  CXMLParser(const CXMLParser&) = delete;
  CXMLParser& operator=(const CXMLParser&) = delete;

  // Parses one document. Ends early, successfully, when
  // OnProcessingInstruction returns false. Refused while a parse runs.
  void Parse(CXMLReadStream* stream);
  // The byte offset in the stream of the character the parser is on; after
  // a failed parse, the offset where it failed.
  long long Offset() const { return mBusy ? mBase + (mPos > 0 ? mPos - 1 : 0) : mFailedAt; }

protected:
  virtual void OnComment(const char* text);
  // Return false to end the parse at once.
  virtual bool OnProcessingInstruction(const char* target, const char* data);
  // publicId and systemId may be none; subset is empty text when absent.
  virtual void OnDocType(const char* name, const char* publicId, const char* systemId,
                         const char* subset);
  virtual void* OnStartElement(const char* name) = 0;
  virtual void OnAttribute(const char* name, const char* value) = 0;
  // Leading whitespace skipped, trailing whitespace kept.
  virtual void OnText(const char* text) = 0;
  // The default reads the whole section, 2048 bytes at a time, and passes
  // it to OnText.
  virtual void OnCData(CXMLReadStream* stream);
  virtual void OnEndElement(void* handle) = 0;
  // `buffer` (256 bytes) holds the entity's name; return true with a
  // non-empty replacement written into it to accept the entity.
  virtual bool OnEntity(char* buffer);

private:
  friend class CXMLCDataStream;

  int NextChar() { return mPos < mFill ? mData[mPos++] : Refill(); }
  int Refill();
  // Refills with kLargeRead bytes at once into a larger window (a long
  // CDATA section read in large pieces); the parser goes on from there
  // until it is used up.
  int RefillLarge();
  // The bytes left in the small window move to the front of the large one,
  // which the parser then reads on from.
  void MoveToLarge();
  void MakeLarge();
  void Reset();

  void ParseDocument();
  void SkipWhitespace();
  void ReadName();
  // Each starts on the character named and ends on the first character
  // after the construct (whitespace skipped), unless stated otherwise.
  bool ParseProcessingInstruction();  // on '?'; false: the callback ended the parse
  void ParseMarkup();                 // on '!'
  void ParseComment();                // on the first '-'
  void ParseCData();                  // on '['
  void ParseDocType();                // on the keyword
  void ParseElement();                // on the first character of the name
  void StartElement();
  void ParseAttribute();
  void ParseText();                   // ends on '<'
  void ReadLiteral(CXMLBuffer& out);
  // On '&'; decodes the reference into `out` and ends after the ';'.
  void ReadEntity(CXMLBuffer& out);

  int mCh;
  CXMLBuffer mName;
  CXMLBuffer mText;
  CXMLBuffer mLiteral;
  CXMLReadStream* mStream;
  int mPos;
  int mFill;
  long long mBase;      // stream bytes before the window
  long long mFailedAt;  // Offset() when the last parse failed
  bool mEnd;
  bool mBusy;
  std::vector<void*> mOpen;
  unsigned char* mData;  // the window in use: mWindow or mLarge
  std::vector<unsigned char> mLarge;
  unsigned char mWindow[1024];
};

} // namespace TandrelXML
