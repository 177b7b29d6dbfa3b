// The message of a setter that had to change a value to fit its range.
#pragma once
#include <cstdio>

#include "IDocument.h"

namespace TdOrv {

// Sends "Method <method> has clipped a value out of range." to the document.
inline void reportClipped(IDocument* document, const char* method) {
  if (!document) return;
  char text[160];
  std::snprintf(text, sizeof text, "Method %s has clipped a value out of range.", method);
  document->message(text);
}

} // namespace TdOrv
