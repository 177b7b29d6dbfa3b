/*
 * C string helpers that accept null: comparison takes it as the empty text and reduces its result
 * to -1, 0 or 1, while both searches answer null.
 */
#include "CHString.h"

#include <cstring>
#include <strings.h>

Int32 CHCompareCStrings(const char* a, const char* b, CHCompareFlags flags) {
  const char* x = a != nullptr ? a : "";
  const char* y = b != nullptr ? b : "";
  int result = flags == CS_CaseInsensitive ? strcasecmp(x, y) : std::strcmp(x, y);
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

const char* CHSearchCharLeft(char c, const char* text) {
  return text != nullptr ? std::strchr(text, c) : nullptr;
}

const char* CHSearchCharRight(char c, const char* text) {
  return text != nullptr ? std::strrchr(text, c) : nullptr;
}
