// The writer state while a tree is written: the target stream and the flag
// that makes the next line break a no-op (set at the start, so the first
// node gets no leading line break, and after text, so that a closing tag
// stays on the text's line).
#pragma once

#include "TandrelXML.h"

namespace TandrelXML {

class XCXMLWriter {
public:
  explicit XCXMLWriter(XIXMLWriteStream* stream, bool skipNewLine = true);

  XIXMLWriteStream* GetStream() const { return mStream; }

  // Every byte goes through the stream's Write; a short write is
  // "Can't write character".
  void Write(const char* bytes, int length);
  void Write(const char* text);
  // LF and `indent` TABs, unless mSkipNewLine is set (which is then cleared).
  void NewLine(int indent);
  // The text between quotes: the quote itself as "&quot;" or "&apos;", `&`
  // as "&amp;"; the quote must be '"' or '\''.
  void WriteQuoted(char quote, const char* text);
  // Character data: `&`, `<` and `>` as entity references.
  void WriteEscaped(const char* text);

  bool mSkipNewLine;

private:
  void WriteRun(const char* begin, const char* end);

  XIXMLWriteStream* mStream;
};

} // namespace TandrelXML
