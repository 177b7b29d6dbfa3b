// Character-level reader of the legacy text formats: numbers, colours,
// vectors and strings, read byte by byte from a client stream. Vectors pass
// through the document's read conversion; warnings go to its feedback.
#pragma once
#include <string>

#include "OrvTypes.h"

namespace TdOrv {

class COrvStream;
class IDocument;
class ITable;
class CToken;

class CReader {
public:
  CReader(COrvStream* stream, IDocument* document);
  virtual ~CReader();
  CReader(const CReader&) = delete;
  CReader& operator=(const CReader&) = delete;

  // Three numbers, then the document's read conversion.
  virtual void readVector(COrvVector* out);
  // Three components 0 .. 255; a number with a point up to 1 is a fraction of full intensity.
  virtual void readColor(COrvColor* out);
  // Three integers clamped to -63 .. 63, stored as signed bytes.
  virtual void readSignedColor(COrvColor* out);
  // A decimal number without exponent, or the words "NaN" / "INF" (then +-1e30 and a warning).
  virtual double readDouble(bool* hadPoint);
  virtual int readInt();
  // Here: a table of `count` zero values; the token reader reads the values.
  virtual void readTable(ITable* out, int count);
  // Here: the bytes up to the next blank, which stays unread.
  virtual void readWord(std::string* out);
  // A quoted string, or the rest of the line.
  virtual void readString(std::string* out);
  virtual void readToken(CToken* out);

  // The next byte that is no blank, skipping "#" comments; -1 at the end.
  int nextChar();
  // The next byte, or -1 at the end.
  int readByte();
  // Steps back over the byte just read.
  void unread();
  // Reads until a byte equals c (returns c) or the stream ends (-1).
  int skipTo(int c);
  // Reads while bytes equal c; returns the first other byte, or -1.
  int skipWhile(int c);
  // Looks ahead without consuming: only spaces and tabs before the line end, a comment
  // or the end of the stream.
  bool isLineEnd();
  // The rest of the line, trimmed, with surrounding double quotes removed.
  void readLine(std::string* out);
  // A string written U"..." in UTF-8, or in the ANSI code page (converted to UTF-8).
  void readText(std::string* out);
  // A word that is "Y" or "y".
  bool readYesNo();

  COrvStream* stream() const { return mStream; }
  IDocument* document() const { return mDocument; }

protected:
  // Passes a warning to the document's feedback.
  void warn(const char* text);
  // The body of a double-quoted string after its opening quote.
  void readQuoted(std::string* out);

private:
  COrvStream* mStream;
  IDocument* mDocument;
};

} // namespace TdOrv
