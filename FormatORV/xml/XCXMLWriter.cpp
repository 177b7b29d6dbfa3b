/*
 * Turns text into bytes on the stream. The public calls all end in the two-argument Write, where
 * the length is checked, so an empty run never reaches the stream. The escaping methods scan the
 * text once and copy the stretches between special characters unchanged.
 */
#include "XCXMLWriter.h"

#include <cstddef>
#include <cstring>

#include "OrvRaise.h"

namespace TandrelXML {

XCXMLWriter::XCXMLWriter(XIXMLWriteStream* stream, bool skipNewLine)
    : mSkipNewLine(skipNewLine), mStream(stream) {
  if (!stream) TdOrv::raiseNullPointer("XCXMLWriter - stream");
}

void XCXMLWriter::Write(const char* bytes, int length) {
  if (length <= 0) return;
  if (mStream->Write(bytes, length) != length) TdOrv::raiseError("Can't write character");
}

void XCXMLWriter::Write(const char* text) {
  if (!text) return;
  size_t length = std::strlen(text);
  // Stream lengths are int, so a longer text goes out in pieces of 2^30 bytes.
  const size_t chunk = 1u << 30;
  while (length > chunk) {
    Write(text, static_cast<int>(chunk));
    text += chunk;
    length -= chunk;
  }
  Write(text, static_cast<int>(length));
}

void XCXMLWriter::NewLine(int indent) {
  if (mSkipNewLine) {
    mSkipNewLine = false;
    return;
  }
  char line[64];
  line[0] = '\n';
  int used = 1;
  for (int i = 0; i < indent; ++i) {
    // Flushes before the store that would overrun the buffer. With indent 70, the LF and 63 TABs
    // go out first, then the other 7 TABs.
    if (used == static_cast<int>(sizeof line)) {
      Write(line, used);
      used = 0;
    }
    line[used++] = '\t';
  }
  Write(line, used);
}

void XCXMLWriter::WriteQuoted(char quote, const char* text) {
  const char* replacement;
  if (quote == '"')
    replacement = "&quot;";
  else if (quote == '\'')
    replacement = "&apos;";
  else
    TdOrv::raiseAssertion("XCXMLWriter::WriteQuoted - Invalid quote");
  Write(&quote, 1);
  const char* run = text ? text : "";
  const char* p = run;
  for (; *p; ++p) {
    // The other kind of quote passes unchanged. With '"', the text a"b becomes "a&quot;b", quotes
    // included.
    if (*p != quote && *p != '&') continue;
    WriteRun(run, p);
    Write(*p == '&' ? "&amp;" : replacement);
    run = p + 1;
  }
  WriteRun(run, p);
  Write(&quote, 1);
}

void XCXMLWriter::WriteEscaped(const char* text) {
  const char* run = text ? text : "";
  const char* p = run;
  for (; *p; ++p) {
    const char* entity;
    switch (*p) {
    case '&': entity = "&amp;"; break;
    case '<': entity = "&lt;"; break;
    case '>': entity = "&gt;"; break;
    default: continue;
    }
    WriteRun(run, p);
    Write(entity);
    // The next run starts after the replaced character, so that character is not also written raw.
    run = p + 1;
  }
  WriteRun(run, p);
}

void XCXMLWriter::WriteRun(const char* begin, const char* end) {
  const ptrdiff_t chunk = 1 << 30;
  while (end - begin > chunk) {
    Write(begin, static_cast<int>(chunk));
    begin += chunk;
  }
  Write(begin, static_cast<int>(end - begin));
}

} // namespace TandrelXML
