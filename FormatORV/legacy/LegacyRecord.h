// Small helpers shared by the legacy record readers.
#pragma once
#include <string>

#include "CToken.h"
#include "CTokenReader.h"
#include "COrvStream.h"
#include "IDocument.h"

namespace TdOrv {

// A number from a file as an int: truncated toward zero, held within the
// range of int (also for the 1e30 that stands for an infinity).
inline int truncatedInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Looks at the next token without consuming it.
inline CToken peekToken(CTokenReader& reader) {
  COrvStream* stream = reader.stream();
  int start = stream->getPosition();
  CToken token;
  token.next(reader);
  stream->setPosition(start);
  return token;
}

inline bool nextIsNumber(CTokenReader& reader) { return peekToken(reader).kind() == CToken::kNumber; }

inline void tell(IDocument* document, const char* text) {
  if (document) document->message(text);
}

} // namespace TdOrv
