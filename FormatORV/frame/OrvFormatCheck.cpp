// The format check and the preview reader of streams: static services that
// parse only as much of a stream as they need.
#include <cstdio>
#include <cstring>
#include <string>

#include "CCheckORVFile.h"
#include "CORVXMLStreams.h"
#include "COrvImage.h"
#include "COrvMgr.h"
#include "CReadPreviewImage.h"
#include "CToken.h"
#include "CTokenReader.h"

namespace TdOrv {
namespace {

// The description is optional: a null buffer or a size of 0 is skipped, and longer text is cut but
// still terminated.
void describe(char* buffer, int size, const char* text) {
  if (buffer && size > 0) std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
}

// Decides by the first token. The tokens opt, db, version, 3, 5 give "Vel*morine (3.5)", while 3,
// 6 is refused, since only 3.5 and 4.0 are accepted.
bool checkLegacy(COrvStream* stream, char* buffer, int size) {
  CTokenReader reader(stream, nullptr);
  CToken token;
  reader.readToken(&token);
  if (token.text() == "opt") {
    reader.readToken(&token);
    if (token.text() != "db") return false;
    reader.readToken(&token);
    if (token.text() != "version") return false;
    int major = reader.readInt();
    int minor = reader.readInt();
    if ((major == 3 && minor == 5) || (major == 4 && minor == 0)) {
      char text[64];
      std::snprintf(text, sizeof text, "Vel*morine (%d.%d)", major, minor);
      describe(buffer, size, text);
      return true;
    }
    return false;
  }
  if (token.text() == "-dbfile") {
    describe(buffer, size, "Vel*morine");
    return true;
  }
  if (token.text() == "-eye") {
    describe(buffer, size, "Vel*morine (ZANDEK)");
    return true;
  }
  return false;
}

} // namespace

bool COrvMgr::checkFormat(COrvStream* stream, char* buffer, int size) {
  if (!stream) return false;
  bool recognised = false;
  int start = 0;
  bool native = false;
  try {
    start = stream->getPosition();
    unsigned char first = 0;
    int got = stream->read(&first, 1);
    int from = start;
    // A UTF-8 byte order mark may stand before the XML declaration.
    if (got == 1 && first == 0xEF) {
      unsigned char rest[3] = {0, 0, 0};
      if (stream->read(rest, 2) == 2 && rest[0] == 0xBB && rest[1] == 0xBF) {
        int afterMark = stream->getPosition();
        if (stream->read(rest + 2, 1) == 1 && rest[2] == '<') {
          from = afterMark;
          first = '<';
        }
      }
    }
    stream->setPosition(from);
    native = got == 1 && first == '<';
    if (native) {
      CCheckORVFile check;
      CORVXMLReadStream source(stream);
      check.Parse(&source);
      if (check.libraryVersion() != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Velmorine (%d.%d)", check.fileMajor(), check.fileMinor());
        describe(buffer, size, text);
        recognised = true;
      }
    } else if (got == 1) {
      recognised = checkLegacy(stream, buffer, size);
    }
  } catch (...) {
    // An unreadable stream is simply not recognised.
    if (native) return recognised;
  }
  try {
    stream->setPosition(start);
  } catch (...) {
  }
  return recognised;
}

IOrvImage* COrvMgr::readPreviewImage(COrvStream* stream) {
  if (!stream) return nullptr;
  // Declared outside the try block so that the picture outlives the exception that normally ends
  // the parse.
  CReadPreviewImage reader;
  try {
    CORVXMLReadStream source(stream);
    reader.Parse(&source);
  } catch (...) {
    // The parse ends by failing as soon as the preview has been read.
  }
  return reader.takeImage();
}

} // namespace TdOrv
