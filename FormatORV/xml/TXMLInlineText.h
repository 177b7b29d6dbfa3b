// An owned text that keeps short values (below N bytes with the terminator)
// inside the object and longer ones in a heap copy, so that the usual
// attribute value or data text costs no allocation of its own. Like the heap
// copies it replaces, a text of none is kept as empty text.
#pragma once

#include <cstddef>
#include <cstring>

#include "XMLSupport.h"

namespace TandrelXML {

template <std::size_t N>
class TXMLInlineText {
public:
  explicit TXMLInlineText(const char* text) : mText(mInline) {
    mInline[0] = 0;
    Set(text);
  }
  ~TXMLInlineText() {
    if (mText != mInline) FreeString(mText);
  }
  TXMLInlineText(const TXMLInlineText&) = delete;
  TXMLInlineText& operator=(const TXMLInlineText&) = delete;

  const char* Get() const { return mText; }
  char* Get() { return mText; }

  // `text` may be the current value or a part of it.
  void Set(const char* text) {
    if (!text) text = "";
    std::size_t length = std::strlen(text);
    if (length < N) {
      char* old = mText;
      std::memmove(mInline, text, length + 1);
      mText = mInline;
      if (old != mInline) FreeString(old);
      return;
    }
    char* copy = CopyString(text);
    if (mText != mInline) FreeString(mText);
    mText = copy;
  }

private:
  char* mText;
  char mInline[N];
};

} // namespace TandrelXML
